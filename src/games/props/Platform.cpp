/*
 * The size is copied once in Awake, so later changes to the sprite are not followed; with either
 * component absent nothing is changed.
 */
#include "games/props/Platform.h"

#include "engine/core/game_object.h"

void Platform::Awake() {
  boxCollider = engine::Ref<engine::BoxCollider2D>(GetComponent<engine::BoxCollider2D>());
  spriteRenderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
  if (boxCollider && spriteRenderer) boxCollider->size = spriteRenderer->Size();
}
