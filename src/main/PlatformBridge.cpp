#include "main/PlatformBridge.h"

#include "engine/input/platform_input.h"
#include "engine/render/render_system.h"

namespace drawgame {

void HandlePlatformEvent(const engine::PlatformEvent& e) {
  using T = engine::PlatformEventType;
  engine::Engine& engine = engine::Engine::Current();
  if (engine::QueuePlatformInput(engine::Input::Get(), e)) return;
  switch (e.type) {
    case T::FocusGained: engine.SendApplicationFocus(true); break;
    case T::FocusLost: engine.SendApplicationFocus(false); break;
    case T::Minimized: engine.SendApplicationPause(true); break;
    case T::Restored: engine.SendApplicationPause(false); break;
    case T::Quit: engine.quitRequested = true; break;  // the program sends the quit hook once
    default: break;                                    // input the engine does not name (an Unknown key)
  }
}

void ConnectPlatformEvents() { engine::RenderSystem::Get().platformEvent.Add(HandlePlatformEvent); }

}  // namespace drawgame
