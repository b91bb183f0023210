#pragma once
// SDL2_mixer, opened when a sound device is first used rather than linked:
// runs that never play sound (headless runs, tests) then load neither it
// nor the codec libraries it brings (about a dozen, some large).
#include <SDL_mixer.h>

#include <string>

namespace engine {

// The mixer functions the SDL2_mixer back end calls.
struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_LoadWAV) LoadWAV;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_Resume) Resume;
  decltype(&Mix_Paused) Paused;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_Volume) Volume;
};

// The library, loaded on the first call and kept for the run; nullptr (with
// the reason in `error`) when it or one of its functions is missing.
const MixerLibrary* LoadMixerLibrary(std::string* error);

}  // namespace engine
