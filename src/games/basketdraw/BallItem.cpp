/*
 * Runs the ball from throw to outcome. The collider is switched off on creation and the frame
 * update watches the height until the first drop switches it on. Trigger contacts are then sorted
 * by layer and passed to the game, which decides the result.
 */
#include "games/basketdraw/BallItem.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "games/basketdraw/Game.h"

namespace BasketDrawGame {

void BallItem::Awake() {
  GameItem::Awake();
  rig2D = engine::Ref<engine::Rigidbody2D>(gameObject().GetComponent<engine::Rigidbody2D>());
  circleCollider = engine::Ref<engine::CircleCollider2D>(gameObject().GetComponent<engine::CircleCollider2D>());
  if (circleCollider) circleCollider->SetEnabled(false);
  endPointLayer = engine::LayerMask::NameToLayer(END_POINT_LAYER);
  deadZoneLayer = engine::LayerMask::NameToLayer(DEAD_ZONE_LAYER);
  lastPosition = transform().position();
}

void BallItem::UpdateGame(float) {
  if (!circleCollider || circleCollider->enabled()) return;
  const engine::Vec3 position = transform().position();
  // The test is strict: for heights 1.0, 1.4, 1.4, 1.3 the collider comes on at 1.3. From then on
  // the early return above skips this work.
  if (position.y < lastPosition.y) circleCollider->SetEnabled(true);
  lastPosition = position;
}

void BallItem::AddForce(engine::Vec2 force) {
  if (!rig2D) return;
  // Clearing the old velocity makes the throw depend on `force` alone.
  rig2D->SetVelocity({0, 0});
  rig2D->AddForce(force);
}

void BallItem::OnTriggerEnter2D(engine::Collider2D& other) {
  const int layer = other.gameObject().layer;
  if (layer == endPointLayer) {
    if (game) game->OnBallHitDestination();
  } else if (layer == deadZoneLayer) {
    // A dead zone counts only while the game is running, so a later contact cannot report a loss.
    if (game && game->IsRunning()) game->SetLose();
  }
}

}  // namespace BasketDrawGame
