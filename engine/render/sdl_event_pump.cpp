// SDL2 event pump: SDL's event queue read into the engine's platform events.
// Implements: the mouse's left button as pointer 0 (press, moves while
// pressed, release) in logical pixels; key presses and releases of the keys
// KeyCode names (repeats dropped); typed text; window focus, minimising and
// restoring; quit.
// Lacks: touch screens and several pointers (SDL_FINGER* events), the other
// mouse buttons and the wheel, keys KeyCode does not name (reported as
// Unknown), resizing (the renderer reads the drawable size every frame).
#include "engine/render/sdl_event_pump.h"

#include <SDL.h>

namespace engine {
namespace {

PlatformEvent MakeEvent(PlatformEventType type, Vec2 position = Vec2(0), KeyCode key = KeyCode::Unknown) {
  PlatformEvent event;
  event.type = type;
  event.position = position;
  event.key = key;
  return event;
}

bool WindowEvent(const SDL_WindowEvent& e, PlatformEventType& type) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: type = PlatformEventType::FocusGained; return true;
    case SDL_WINDOWEVENT_FOCUS_LOST: type = PlatformEventType::FocusLost; return true;
    case SDL_WINDOWEVENT_MINIMIZED: type = PlatformEventType::Minimized; return true;
    case SDL_WINDOWEVENT_RESTORED: type = PlatformEventType::Restored; return true;
    default: return false;
  }
}

}  // namespace

KeyCode KeyCodeFromSdl(int sdlKey) {
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdlKey - SDLK_a));
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (sdlKey - SDLK_0));
  switch (sdlKey) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKQUOTE: return KeyCode::Backquote;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    default: return KeyCode::Unknown;
  }
}

std::vector<PlatformEvent> SdlEventPump::PollEvents() {
  std::vector<PlatformEvent> events;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: events.push_back(MakeEvent(PlatformEventType::Quit)); break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = true;
        events.push_back(MakeEvent(PlatformEventType::PointerDown, toLogical_(e.button.x, e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (mouseDown_) events.push_back(MakeEvent(PlatformEventType::PointerMove, toLogical_(e.motion.x, e.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        events.push_back(MakeEvent(PlatformEventType::PointerUp, toLogical_(e.button.x, e.button.y)));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.repeat) break;
        events.push_back(MakeEvent(e.type == SDL_KEYDOWN ? PlatformEventType::KeyDown : PlatformEventType::KeyUp,
                                   Vec2(0), KeyCodeFromSdl(e.key.keysym.sym)));
        break;
      case SDL_TEXTINPUT: {
        PlatformEvent typed = MakeEvent(PlatformEventType::TextInput);
        typed.text = e.text.text;
        events.push_back(typed);
        break;
      }
      case SDL_WINDOWEVENT: {
        PlatformEventType type;
        if (WindowEvent(e.window, type)) events.push_back(MakeEvent(type));
        break;
      }
    }
  }
  return events;
}

}  // namespace engine
