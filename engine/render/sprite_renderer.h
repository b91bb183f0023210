#pragma once
// A sprite: a texture shown as a rectangle in the object's XY plane.
#include <memory>

#include "engine/render/renderer_component.h"

namespace engine {

class SpriteRenderer final : public Renderer {
 public:
  std::shared_ptr<Texture> sprite;
  Rect spriteRect{0, 0, 1, 1};  // part of the texture, 0 … 1
  float pixelsPerUnit = 100;    // texture pixels per world unit
  Vec2 pivot{0.5f, 0.5f};       // 0 … 1 within the rectangle
  Color color;
  bool flipX = false, flipY = false;

  // The rectangle's size in world units (before the transform's scale).
  Vec2 Size() const;
  void Collect(FrameDrawList& frame) const override;
};

}  // namespace engine
