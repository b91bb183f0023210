// SDL2_mixer back end: each voice is a mixer channel; chunks are decoded
// once per clip file and kept. Lacks: streaming of long music (the game's
// tracks are short loops), 3D panning.
#include <SDL.h>

#include <map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/sdl_mixer_library.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Play hands out voice numbers that index voices_, and channelVoice_ records which voice last took
// each channel. The other calls check that record first, so an old handle cannot touch a newer
// sound. Open must succeed before the first Play.
class SdlMixerBackend final : public AudioBackend {
 public:
  explicit SdlMixerBackend(const MixerLibrary& mix) : mix_(mix) {}
  ~SdlMixerBackend() override {
    // Channels (-1 means all) are halted before their chunks are freed, and chunks are freed
    // before the device closes, since a playing channel still reads its chunk.
    mix_.HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) mix_.FreeChunk(chunk);
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  int Play(const AudioClip& clip, bool loop, float gain) override {
    Mix_Chunk* chunk = Chunk(clip.file);
    if (!chunk) return -1;
    // Channel -1 asks for the first free one; a loop count of -1 repeats forever and 0 plays once.
    int channel = mix_.PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {  // all channels busy: add more
      // AllocateChannels(-1) only returns the current count, so 16 channels become 32 while the
      // sounds already playing go on.
      mix_.AllocateChannels(mix_.AllocateChannels(-1) * 2);
      channel = mix_.PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) return -1;
    // Maps linear gain to the library's integer scale, whose top is 128: 0.5 becomes 64.
    mix_.Volume(channel, static_cast<int>(gain * MIX_MAX_VOLUME));
    const int voice = static_cast<int>(voices_.size());
    voices_.push_back({channel, Mix_GetTicks()});
    // Takes the channel over from its earlier voice. If voice 0 had channel 3 and voice 5 now gets
    // it, Stop(0) no longer does anything.
    channelVoice_[channel] = voice;
    return voice;
  }
  void Stop(int v) override {
    if (Owns(v)) mix_.HaltChannel(voices_[v].channel);
  }
  void Pause(int v) override {
    if (Owns(v)) mix_.Pause(voices_[v].channel);
  }
  void Resume(int v) override {
    if (Owns(v)) mix_.Resume(voices_[v].channel);
  }
  void SetGain(int v, float gain) override {
    if (Owns(v)) mix_.Volume(voices_[v].channel, static_cast<int>(gain * MIX_MAX_VOLUME));
  }
  bool IsPlaying(int v) const override {
    // Mix_Playing also counts paused channels, so the pause test is needed as well.
    return Owns(v) && mix_.Playing(voices_[v].channel) && !mix_.Paused(voices_[v].channel);
  }
  double Position(int v) const override { return Owns(v) ? (Mix_GetTicks() - voices_[v].startTicks) / 1000.0 : 0; }
  // Nothing to advance: SDL2_mixer plays on by itself once a channel is started.
  void Update(double) override {}

  bool Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || mix_.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      if (error) *error = SDL_GetError();
      return false;
    }
    mix_.AllocateChannels(16);
    return true;
  }

 private:
  static Uint32 Mix_GetTicks() { return SDL_GetTicks(); }
  // A channel is reused by later voices; only its latest voice owns it.
  bool Owns(int v) const {
    if (v < 0 || v >= static_cast<int>(voices_.size())) return false;
    auto it = channelVoice_.find(voices_[v].channel);
    return it != channelVoice_.end() && it->second == v;
  }
  Mix_Chunk* Chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = mix_.LoadWAV(file.c_str());
    if (!chunk) LogError(file + ": " + SDL_GetError());
    // A failed load is stored as null too, so the file is neither read again nor logged again on
    // later plays.
    chunks_[file] = chunk;
    return chunk;
  }
  struct Voice {
    int channel;
    Uint32 startTicks;
  };
  // Grows by one with each Play and is never trimmed, so a handle keeps its index for the back
  // end's life.
  std::vector<Voice> voices_;
  std::map<int, int> channelVoice_;
  std::map<std::string, Mix_Chunk*> chunks_;
  const MixerLibrary& mix_;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSdlMixerBackend(std::string* error) {
  const MixerLibrary* mix = LoadMixerLibrary(error);
  if (!mix) return nullptr;
  // Keeping a reference to the table is fine because LoadMixerLibrary returns a static object.
  auto backend = std::make_unique<SdlMixerBackend>(*mix);
  if (!backend->Open(error)) return nullptr;
  return backend;
}

}  // namespace engine
