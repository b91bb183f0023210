#include "games/spotdifference/SpotItem.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "input/Geometry.h"

namespace SpotDifferenceGame {

void SpotItem::BeginGame() {
  GameItem::BeginGame();
  isActive = false;
}

bool SpotItem::IsHitSpot(const engine::Vec3& touchPos) const {
  if (isActive) return false;
  for (const engine::Ref<engine::Transform>& location : items)
    if (location && glm::distance(location->position(), touchPos) <= touchSize) return true;
  return false;
}

void SpotItem::ActiveSpot(engine::LineRenderer* lineRenderer) {
  if (!lineRenderer) return;
  isActive = true;
  for (const engine::Ref<engine::Transform>& location : items)
    if (location) AddRing(*location, *lineRenderer);
}

// The ring's points are taken around the spot's own position and shown on
// the location's object: the scene keeps spots at their locations' origin,
// so each ring lands around its location.
void SpotItem::AddRing(engine::Transform& location, engine::LineRenderer& lineRenderer) const {
  const std::vector<glm::vec3> circle = Lumetta::Utils::GetCirclePoints(transform().position(), {0, 0, 1}, touchSize);
  lineRenderer.SetPositions(std::vector<engine::Vec3>(circle.begin(), circle.end()));
  auto mesh = std::make_shared<engine::Mesh>();
  lineRenderer.BakeMesh(*mesh);
  engine::GameObject& object = location.gameObject();
  object.AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
  object.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(lineRenderer.sharedMaterial);
  location.SetLocalPosition(location.localPosition() + location.localRotation() * engine::Vec3(0, 0, -0.1f));
  lineRenderer.SetPositions({});
}

}  // namespace SpotDifferenceGame
