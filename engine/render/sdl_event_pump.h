#pragma once
// The SDL back end of the platform's event pump (see sdl_event_pump.cpp for
// what it implements and lacks).
#include <functional>
#include <utility>

#include "engine/platform/platform_events.h"

namespace engine {

class SdlEventPump final : public EventPump {
 public:
  // `toLogical` maps window coordinates (top-down) to logical screen pixels
  // (from the lower-left corner).
  using ToLogical = std::function<Vec2(int windowX, int windowY)>;
  explicit SdlEventPump(ToLogical toLogical) : toLogical_(std::move(toLogical)) {}

  std::vector<PlatformEvent> PollEvents() override;

 private:
  ToLogical toLogical_;
  bool mouseDown_ = false;
};

// The engine's key for an SDL key code (Unknown for keys it does not name).
KeyCode KeyCodeFromSdl(int sdlKey);

}  // namespace engine
