/*
 * Turns a sprite into one draw entry for the frame, or none without a texture. Size() comes from
 * the texture's pixels: 200 across, half shown, at 100 per unit gives 1.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"

namespace engine {

Vec2 SpriteRenderer::Size() const {
  if (!sprite) return Vec2(0);
  return Vec2(sprite->Width() * spriteRect.width, sprite->Height() * spriteRect.height) / pixelsPerUnit;
}

void SpriteRenderer::Collect(FrameDrawList& frame) const {
  if (!sprite) return;
  SpriteDraw s;
  s.texture = sprite.get();
  s.material = sharedMaterial.get();
  s.uvRect = spriteRect;
  // A flip mirrors the texture coordinates within the sprite's rectangle.
  if (flipX) s.uvRect = {spriteRect.x + spriteRect.width, spriteRect.y, -spriteRect.width, spriteRect.height};
  // Starts from s.uvRect's x and width, not spriteRect's, so a horizontal flip made above
  // survives.
  if (flipY) s.uvRect = {s.uvRect.x, spriteRect.y + spriteRect.height, s.uvRect.width, -spriteRect.height};
  s.size = Size();
  s.pivot = pivot;
  s.color = color;
  s.model = transform().localToWorldMatrix();
  s.sort = Sort();
  frame.sprites.push_back(s);
}

}  // namespace engine
