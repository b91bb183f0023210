#pragma once
// An open polyline (drawn lines, terrain outlines), solid from both sides
// and at its ends. Points closer than 0.005 to the previous kept point are
// dropped; fewer than two points make no shape. Edges have no area, so they
// add no mass and OverlapPoint never hits them.
#include "engine/physics2d/collider2d.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
 public:
  // Local points, offset added. Default: a unit line along x.
  std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};

 protected:
  void CreateShapes(const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const override;
  bool ShapeSettingsChanged() const override { return points != builtPoints_; }
  void RememberShapeSettings() override { builtPoints_ = points; }

 private:
  std::vector<Vec2> builtPoints_;
};

}  // namespace engine
