/*
 * Opens the SDL2_mixer shared library at run time and fills a table of its functions.
 * LoadMixerLibrary loads the file, has BindAll look up each entry, and hands out the table only
 * when all were found.
 */
#include "engine/audio/sdl_mixer_library.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";

// Fn is deduced from the table field, so the looked-up address takes the type declared for that
// function in the SDL2_mixer header.
template <class Fn>
bool Bind(void* library, const char* name, Fn& fn, std::string* error) {
  fn = reinterpret_cast<Fn>(SDL_LoadFunction(library, name));
  if (!fn && error) *error = std::string(kLibraryFile) + ": no function " + name;
  return fn != nullptr;
}

bool BindAll(void* lib, MixerLibrary& m, std::string* error) {
  // The chain stops at the first function not found, so `error` names that one.
  return Bind(lib, "Mix_OpenAudio", m.OpenAudio, error) && Bind(lib, "Mix_CloseAudio", m.CloseAudio, error) &&
         Bind(lib, "Mix_AllocateChannels", m.AllocateChannels, error) && Bind(lib, "Mix_LoadWAV", m.LoadWAV, error) &&
         Bind(lib, "Mix_FreeChunk", m.FreeChunk, error) && Bind(lib, "Mix_PlayChannel", m.PlayChannel, error) &&
         Bind(lib, "Mix_HaltChannel", m.HaltChannel, error) && Bind(lib, "Mix_Pause", m.Pause, error) &&
         Bind(lib, "Mix_Resume", m.Resume, error) && Bind(lib, "Mix_Paused", m.Paused, error) &&
         Bind(lib, "Mix_Playing", m.Playing, error) && Bind(lib, "Mix_Volume", m.Volume, error);
}

}  // namespace

const MixerLibrary* LoadMixerLibrary(std::string* error) {
  static MixerLibrary mixer;
  static bool loaded = false;
  // Set only after full success, so a failed attempt is tried again on the next call. The library
  // then stays open, as the table's pointers lead into it.
  if (loaded) return &mixer;
  void* library = SDL_LoadObject(kLibraryFile);
  if (!library) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  if (!BindAll(library, mixer, error)) {
    SDL_UnloadObject(library);
    return nullptr;
  }
  loaded = true;
  return &mixer;
}

}  // namespace engine
