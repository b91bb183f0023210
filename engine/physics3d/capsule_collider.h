#pragma once
// A capsule (a cylinder with half-ball ends) along one local axis, centred
// on `center`. The height is scaled by that axis's scale, the radius by the
// larger of the other two.
#include "engine/physics3d/collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  Vec3 center{0};       // local units
  float radius = 0.5f;  // local units
  float height = 2;     // end to end, caps included; at least 2 × radius
  int direction = 1;    // the axis: 0 x, 1 y, 2 z

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale, bool onBody) override;
  Vec3 ShapeCenter() const override { return center; }
  bool ShapeSettingsChanged() const override {
    return center != builtCenter_ || radius != builtRadius_ || height != builtHeight_ || direction != builtDirection_;
  }
  void RememberShapeSettings() override {
    builtCenter_ = center;
    builtRadius_ = radius;
    builtHeight_ = height;
    builtDirection_ = direction;
  }

 private:
  Vec3 builtCenter_{0};
  float builtRadius_ = 0, builtHeight_ = 0;
  int builtDirection_ = -1;
};

}  // namespace engine
