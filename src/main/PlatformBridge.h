#pragma once
// Connects the window's events to the engine: the mouse becomes touch 0,
// keys their names for the input queries (both by the engine's platform
// input), focus and minimising become the application focus and pause
// hooks, closing the window ends the run.
#include "engine/platform/platform_events.h"

namespace drawgame {
// Handles one platform event as above.
void HandlePlatformEvent(const engine::PlatformEvent& event);
// Handles every window event from now on.
void ConnectPlatformEvents();
}  // namespace drawgame
