/*
 * Drop can be called repeatedly: dropped_ is set only once a body was found and switched, so a
 * call without one leaves a later call free to act.
 */
#include "games/props/DropBody.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody2d.h"

void DropBody::Drop() {
  if (dropped_) return;
  auto* body = gameObject().GetComponent<engine::Rigidbody2D>();
  if (!body) return;
  body->bodyType = engine::RigidbodyType2D::Dynamic;
  body->WakeUp();
  dropped_ = true;
}
