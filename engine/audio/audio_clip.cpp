/*
 * Builds an AudioClip from a path, picking the length reader by file extension. Both readers
 * report failure as -1, which LoadAudioClip turns into nullptr.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <filesystem>

#include "engine/audio/ogg_length.h"

namespace engine {

static double WavLength(const std::string& file) {
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &buffer, &bytes)) return -1;
  SDL_FreeWAV(buffer);
  // Bytes per sample frame: 16-bit stereo has 4, so 176400 bytes at 44100 Hz last 1 second.
  const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  return frameBytes > 0 && format.freq > 0 ? static_cast<double>(bytes) / frameBytes / format.freq : -1;
}

static double OggLength(const std::string& file) { return OggVorbisLength(file).value_or(-1); }

std::shared_ptr<AudioClip> LoadAudioClip(const std::string& file) {
  const std::string ext = std::filesystem::path(file).extension().string();
  // The extension test is case-sensitive: ".OGG" gives -1 and so no clip.
  const double length = ext == ".ogg" ? OggLength(file) : ext == ".wav" ? WavLength(file) : -1;
  if (length < 0) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->file = file;
  clip->name = std::filesystem::path(file).stem().string();
  clip->length = length;
  return clip;
}

}  // namespace engine
