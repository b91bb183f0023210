#pragma once
// SDL events made by hand for the tests of the window and its event pump.
#include <SDL.h>

namespace engine {

// A mouse motion, or a press or release of `button`, at window pixel (x, y).
inline SDL_Event MouseEvent(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

}  // namespace engine
