#include "main/PlatformBridge.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/input/input.h"
#include "engine/render/render_system.h"

namespace drawgame {

// Input names keys as lower-case words: "space", "backquote", "escape",
// "return", letters and digits as themselves.
static std::string KeyName(int key) {
  switch (key) {
    case SDLK_SPACE: return "space";
    case SDLK_BACKQUOTE: return "backquote";
    case SDLK_ESCAPE: return "escape";
    case SDLK_RETURN: return "return";
    case SDLK_BACKSPACE: return "backspace";
    default: break;
  }
  std::string name = SDL_GetKeyName(key);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

void ConnectPlatformEvents() {
  engine::RenderSystem::Get().platformEvent.Add([](const engine::PlatformEvent& e) {
    using T = engine::PlatformEventType;
    using K = engine::RawTouchEvent::Kind;
    engine::Engine& engine = engine::Engine::Current();
    engine::Input& input = engine::Input::Get();
    switch (e.type) {
      case T::TouchDown: input.QueueTouch({K::Down, e.touchId, e.position}); break;
      case T::TouchMove: input.QueueTouch({K::Move, e.touchId, e.position}); break;
      case T::TouchUp: input.QueueTouch({K::Up, e.touchId, e.position}); break;
      case T::KeyDown: input.QueueKey(KeyName(e.key), true); break;
      case T::KeyUp: input.QueueKey(KeyName(e.key), false); break;
      case T::TextInput: input.QueueText(e.text); break;
      case T::FocusGained: engine.SendApplicationFocus(true); break;
      case T::FocusLost: engine.SendApplicationFocus(false); break;
      case T::Minimized: engine.SendApplicationPause(true); break;
      case T::Restored: engine.SendApplicationPause(false); break;
      case T::Quit: engine.quitRequested = true; break;  // the program sends the quit hook once
    }
  });
}

}  // namespace drawgame
