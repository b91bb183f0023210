#pragma once
// The platform window: an SDL2 window with an OpenGL 3.3 core context, and
// the event pump of the platform (SdlEventPump: SDL's events as the engine's
// platform events, in logical screen pixels). The game sees a fixed
// logical screen (portrait 720 × 1280 by default); the window may have any
// size and shows the logical screen scaled to fit, letterboxed.
// Under SDL_VIDEODRIVER=offscreen the same code runs without any display
// (EGL on Mesa), which is how screenshots are taken headless.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sdl_event_pump.h"

struct SDL_Window;

namespace engine {

struct WindowDef {
  std::string title = "drawgame";
  int logicalWidth = 720, logicalHeight = 1280;  // the game's screen, pixels
  int width = 0, height = 0;                     // window size in screen pixels; 0: half the logical size
  bool resizable = true;
};

class Window final : public EventPump {
 public:
  // Opens a window; null (with a log line saying why) when SDL's video or a
  // GL 3.3 core context is not available.
  static std::unique_ptr<Window> Create(const WindowDef& def = {});
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Events since the last call, in order.
  std::vector<PlatformEvent> PollEvents() override { return pump_.PollEvents(); }
  Vec2 LogicalSize() const { return logicalSize_; }
  // The drawable area in device pixels.
  Vec2 DrawableSize() const;
  // Where the logical screen is shown in the drawable (letterboxed).
  Rect ScreenRectInDrawable() const;
  // Shows what was drawn since the last Present.
  void Present();
  // Makes the window's GL context current on this thread.
  void MakeCurrent();

 private:
  Window() : pump_([this](int x, int y) { return ToLogical(x, y); }) {}
  Vec2 ToLogical(int windowX, int windowY) const;

  SDL_Window* window_ = nullptr;
  void* glContext_ = nullptr;
  Vec2 logicalSize_{0};
  SdlEventPump pump_;
};

}  // namespace engine
