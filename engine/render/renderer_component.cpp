/*
 * Gives a renderer its own material copy on demand, and keeps it listed with the render system
 * between enabling and disabling.
 */
#include "engine/render/renderer_component.h"

#include "engine/core/game_object.h"
#include "engine/render/render_system.h"

namespace engine {

Material* Renderer::material() {
  if (sharedMaterial && !ownsMaterial_) {
    sharedMaterial = sharedMaterial->Clone();
    ownsMaterial_ = true;
  }
  return sharedMaterial.get();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  sharedMaterial = std::move(material);
  // With the flag cleared, the next material() call clones the new material instead of exposing
  // the shared one.
  ownsMaterial_ = false;
}

SortKey Renderer::Sort() const { return {gameObject().layer, sortingLayer, sortingOrder}; }

void Renderer::OnEnable() { RenderSystem::Get().Add(this); }
void Renderer::OnDisable() { RenderSystem::Get().Remove(this); }

}  // namespace engine
