#pragma once
// A ball centred on `center`, scaled by the largest axis of the object's scale.
#include "engine/physics3d/collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  Vec3 center{0};       // local units
  float radius = 0.5f;  // local units

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale, bool onBody) override;
  Vec3 ShapeCenter() const override { return center; }
  bool ShapeSettingsChanged() const override { return center != builtCenter_ || radius != builtRadius_; }
  void RememberShapeSettings() override {
    builtCenter_ = center;
    builtRadius_ = radius;
  }

 private:
  Vec3 builtCenter_{0};
  float builtRadius_ = 0;
};

}  // namespace engine
