#pragma once
// A disc centred on the collider's offset. Scaled by the larger of the
// object's x and y scale.
#include "engine/physics2d/collider2d.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0.5f;  // local units; 0 or less makes no shape

 protected:
  void CreateShapes(const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const override;
  bool ShapeSettingsChanged() const override { return radius != builtRadius_; }
  void RememberShapeSettings() override { builtRadius_ = radius; }

 private:
  float builtRadius_ = 0;
};

}  // namespace engine
