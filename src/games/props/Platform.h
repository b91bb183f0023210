#pragma once
// Fits the 2D box collider of its object to the sprite's drawn size on creation.
#include "engine/core/component.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_renderer.h"

class Platform : public engine::Component {
 public:
  engine::Ref<engine::BoxCollider2D> boxCollider;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  void Awake() override;
};
