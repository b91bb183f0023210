#pragma once
// The render back end: one narrow interface, two implementations.
//   CreateNullBackend  no GL; CPU-target cameras still draw (canvases stay
//                      exact), screen and GPU-target cameras draw nothing.
//   CreateGlBackend    OpenGL 3.3 core in an SDL window (or SDL's offscreen
//                      driver: SDL_VIDEODRIVER=offscreen, EGL on Mesa).
// Both prepare the frame the same way (render_prep.h).
#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/render_prep.h"

namespace engine {

class Window;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Draws `frame`: every camera, then the UI. The screen shows it after
  // the window's next Present.
  virtual void Render(const FrameDrawList& frame) = 0;
  // The logical screen size in pixels (what screen points are measured in).
  virtual Vec2 ScreenSize() const = 0;
  // Whether screen cameras and the UI are drawn at all (false for the null
  // back end: collectors of screen-only draws may skip their work).
  virtual bool DrawsScreen() const { return true; }
  // Copies the last rendered screen (logical size, opaque) into `out`;
  // false when this back end has no screen image or nothing was rendered.
  virtual bool ReadScreen(Texture& out) = 0;
  // The frame as prepared for the last Render (for tests and tools).
  const PreparedFrame& LastFrame() const { return prepared_; }

 protected:
  PreparedFrame prepared_;
};

// A renderer without GL for a logical screen of `screenSize` pixels.
std::unique_ptr<RenderBackend> CreateNullBackend(Vec2 screenSize = {720, 1280});

// A GL renderer drawing into `window` (which must outlive it); null, with a
// log line saying why, when the window has no usable GL 3.3 context.
std::unique_ptr<RenderBackend> CreateGlBackend(Window& window);

// Reads the screen and writes it as a PNG; false (logged) when there is no
// screen image or the file cannot be written.
bool SaveScreenshot(RenderBackend& renderer, const std::string& path);

}  // namespace engine
