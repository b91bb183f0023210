/*
 * Gives a tile its paint material, shared with the caller and not cloned.
 */
#include "games/wallroller/WallItem.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace WallRollerGame {

void WallItem::SetMaterial(const std::shared_ptr<engine::Material>& material) {
  if (isActive) return;
  // Set even when there is no renderer to change, so the game counts such a tile once only.
  isActive = true;
  if (!display) return;
  if (auto* renderer = display->gameObject().GetComponentInChildren<engine::MeshRenderer>(true)) {
    renderer->SetSharedMaterial(material);
    wallMaterial = material;
  }
}

}  // namespace WallRollerGame
