#pragma once
// A box centred on `center`, along the object's local axes.
#include "engine/physics3d/collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  Vec3 center{0};      // local units
  Vec3 size{1, 1, 1};  // local units, scaled by the object's scale

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale, bool onBody) override;
  Vec3 ShapeCenter() const override { return center; }
  bool ShapeSettingsChanged() const override { return center != builtCenter_ || size != builtSize_; }
  void RememberShapeSettings() override {
    builtCenter_ = center;
    builtSize_ = size;
  }

 private:
  Vec3 builtCenter_{0}, builtSize_{0};
};

}  // namespace engine
