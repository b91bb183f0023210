#pragma once
// One difference between the two pictures: its locations (one in each
// picture, usually) and the tap radius around them. A tap within
// touchSize of any location finds it once; finding it rings every location.
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "games/spotdifference/GameItem.h"

namespace SpotDifferenceGame {

class SpotItem : public GameItem {
 public:
  std::vector<engine::Ref<engine::Transform>> items;  // the locations
  float touchSize = 0.5f;                             // world units: tap radius and ring radius
  bool isActive = false;                              // found

  void BeginGame() override;
  // Not yet found, and a location lies within touchSize of `touchPos` (3D, inclusive).
  bool IsHitSpot(const engine::Vec3& touchPos) const;
  // Marks the spot found and adds a ring of touchSize around the spot's own
  // position to every location, built with `lineRenderer` (nothing without one).
  void ActiveSpot(engine::LineRenderer* lineRenderer);

 private:
  void AddRing(engine::Transform& location, engine::LineRenderer& lineRenderer) const;
};

}  // namespace SpotDifferenceGame
