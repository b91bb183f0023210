#pragma once
// The renderer's place in the frame loop. Each frame's Render step builds a
// FrameDrawList from the enabled cameras and renderer components, the
// immediate draws asked for this frame and the registered collectors (the
// UI canvas), and hands it to the back end. Without a window the back end
// is the null one; OpenWindow switches to GL in a window.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"
#include "engine/render/window.h"

namespace engine {

class Camera;
class Renderer;

class RenderSystem final : public System {
 public:
  // The render system of the current engine (made at set-up, else throws;
  // with the null back end and a 720 × 1280 logical screen).
  static RenderSystem& Get();
  RenderSystem();
  ~RenderSystem() override;

  // Opens a window and renders into it with GL; false (logged) when there
  // is no GL 3.3 window, keeping the current back end.
  bool OpenWindow(const WindowDef& def = {});
  Window* window() const { return window_.get(); }
  RenderBackend& backend() const { return *backend_; }
  // Replaces the back end (tests, tools). Not null.
  void SetBackend(std::unique_ptr<RenderBackend> backend);
  Vec2 ScreenSize() const { return backend_->ScreenSize(); }

  // Draws `mesh` with a copy of `material` as it is now, for this frame
  // only, on scene layer `layer` (cameras that cull the layer skip it).
  // `mesh` must live until the frame is rendered.
  void DrawMesh(const Mesh& mesh, const Mat4& model, const Material& material, int layer);

  // Adds more draws to every frame (the UI canvas fills `ui`); the id
  // removes it again.
  using Collector = std::function<void(FrameDrawList&)>;
  Event<FrameDrawList&>::Id AddCollector(Collector collector) { return collectors_.Add(std::move(collector)); }
  void RemoveCollector(Event<FrameDrawList&>::Id id) { collectors_.Remove(id); }

  // Window events of this frame, in order (empty without a window). Also
  // sent to `platformEvent` as they are read.
  const std::vector<PlatformEvent>& Events() const { return events_; }
  Event<const PlatformEvent&> platformEvent;

  // Whether the frame loop draws every frame (the default). Off, only
  // RenderNow draws: a headless run that needs a few pictures skips the
  // cost of drawing the frames between them.
  bool renderEveryFrame = true;
  // Draws the scene as it is now, this frame's DrawMesh calls included
  // (for a picture taken after the frame's updates).
  void RenderNow();

  // The enabled camera tagged "MainCamera" that was enabled first, or null.
  Camera* MainCamera() const;

  // --- called by the components ---
  void Add(Camera* camera) { cameras_.push_back(camera); }
  void Remove(Camera* camera) { std::erase(cameras_, camera); }
  void Add(Renderer* renderer) { renderers_.push_back(renderer); }
  void Remove(Renderer* renderer) { std::erase(renderers_, renderer); }

  // --- System ---
  void BeginFrame() override;
  void Render() override;

 private:
  std::unique_ptr<Window> window_;
  std::unique_ptr<RenderBackend> backend_;
  std::vector<Camera*> cameras_;
  std::vector<Renderer*> renderers_;
  Event<FrameDrawList&> collectors_;
  FrameDrawList frame_;
  std::vector<PlatformEvent> events_;
};

}  // namespace engine
