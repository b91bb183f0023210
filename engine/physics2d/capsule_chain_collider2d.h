#pragma once
// A thick open polyline: a capsule of `radius` around every segment (a box
// along the segment and a disc at each point). Unlike an edge chain it has
// an area, so a dynamic body made of it has mass and inertia: a drawn stroke
// that falls, rolls and rests like a solid. Points closer than 0.005 to the
// previous kept point are dropped; a single point makes one disc.
#include "engine/physics2d/collider2d.h"

namespace engine {

class CapsuleChainCollider2D final : public Collider2D {
 public:
  std::vector<Vec2> points;  // local points (the collider offset is added)
  float radius = 0.1f;       // half the thickness, local units; 0 or less makes no shape

 protected:
  void CreateShapes(const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const override;
  bool ShapeSettingsChanged() const override { return points != builtPoints_ || radius != builtRadius_; }
  void RememberShapeSettings() override {
    builtPoints_ = points;
    builtRadius_ = radius;
  }

 private:
  std::vector<Vec2> builtPoints_;
  float builtRadius_ = 0;
};

}  // namespace engine
