/*
 * Gathers one frame of draws and passes it to the current back end. Immediate draws land in a
 * shared list as they are requested; rendering then adds cameras, renderer components and
 * collectors, draws, presents and empties the list. With per-frame drawing off, the list is also
 * emptied at the start of a frame, so undrawn requests do not pile up.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/required_system.h"
#include "engine/render/camera.h"
#include "engine/render/renderer_component.h"

namespace engine {

RenderSystem& RenderSystem::Get() { return RequiredSystem<RenderSystem>("RenderSystem"); }

RenderSystem::RenderSystem() : backend_(CreateNullBackend()) {}

RenderSystem::~RenderSystem() {
  backend_.reset();  // GL objects go before their context
}

bool RenderSystem::OpenWindow(const WindowDef& def) {
  auto window = Window::Create(def);
  if (!window) return false;
  // Neither member changes until both the window and its back end exist.
  auto backend = CreateGlBackend(*window);
  if (!backend) return false;
  // The old back end is replaced while its window still exists, as its GL objects need that
  // context.
  backend_ = std::move(backend);
  window_ = std::move(window);
  return true;
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
  assert(backend);
  backend_ = std::move(backend);
}

void RenderSystem::DrawMesh(const Mesh& mesh, const Mat4& model, const Material& material, int layer) {
  frame_.AddMeshWithMaterialCopy(mesh, material, model, SortKey{layer});
}

Camera* RenderSystem::MainCamera() const {
  for (Camera* c : cameras_)
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

void RenderSystem::BeginFrame() {
  // The draws of a frame that was not drawn go; with every frame drawn
  // there are none left but those asked for before this frame.
  if (!renderEveryFrame) frame_.Clear();
  events_.clear();
  if (!window_) return;
  events_ = window_->PollEvents();
  for (const PlatformEvent& e : events_) platformEvent.Invoke(e);
}

void RenderSystem::Render() {
  if (renderEveryFrame) RenderNow();
}

void RenderSystem::RenderNow() {
  for (const Camera* c : cameras_) frame_.cameras.push_back(c->View());
  for (const Renderer* r : renderers_) r->Collect(frame_);
  collectors_.Invoke(frame_);
  backend_->Render(frame_);
  if (window_) window_->Present();
  frame_.Clear();
}

}  // namespace engine
