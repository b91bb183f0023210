#pragma once
// The outline: the children of `pointRoot` are its corners in order. On
// creation it keeps their world positions followed by the first corner
// again (n corners give n + 1 points) and the perimeter (n edges,
// the closing one included).
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "games/stringwrap/GameItem.h"

namespace StringWrapGame {

class ItemPoints : public GameItem {
 public:
  engine::Ref<engine::Transform> pointRoot;  // this object when not set
  std::vector<engine::Vec3> points;
  float maxDistance = 0;  // world units

  void Awake() override;
  // Reads the corners again (after they were moved).
  void ReadPoints();

  int Length() const { return static_cast<int>(points.size()); }
  // The point, or (0, 0, 0) for an index outside.
  engine::Vec3 Item(int index) const;
  float MaxDistance() const { return maxDistance; }
};

}  // namespace StringWrapGame
