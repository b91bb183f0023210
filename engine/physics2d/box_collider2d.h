#pragma once
// A rectangle centred on the collider's offset.
#include "engine/physics2d/collider2d.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
 public:
  Vec2 size{1, 1};  // width and height in local units; a side under 0.005 makes no shape

 protected:
  void CreateShapes(const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const override;
  bool ShapeSettingsChanged() const override { return size != builtSize_; }
  void RememberShapeSettings() override { builtSize_ = size; }

 private:
  Vec2 builtSize_{0};
};

}  // namespace engine
