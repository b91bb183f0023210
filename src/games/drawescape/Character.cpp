/*
 * Moves a walker by its transform and picks its state from contacts and from height changes
 * between frames. Each update translates first, then compares the new position with lastPos to
 * turn round or change gait, and stores it last. Collisions and triggers also go through SetState,
 * which fires the animation and tells the game about an exit or a death.
 */
#include "games/drawescape/Character.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "games/drawescape/Game.h"

namespace DrawEscapseGame {

namespace {

engine::Vec2 Position2D(const engine::Transform& t) { return {t.position().x, t.position().y}; }

}  // namespace

void Character::BeginGame() {
  GameItem::BeginGame();
  rig2D = engine::Ref<engine::Rigidbody2D>(gameObject().GetComponent<engine::Rigidbody2D>());
  colliderLayer = engine::LayerMask::NameToLayer(COLLIDER_LAYER);
  brushLayer = engine::LayerMask::NameToLayer(BRUSH_LAYER);
  endPointLayer = engine::LayerMask::NameToLayer(END_POINT_LAYER);
  deadZoneLayer = engine::LayerMask::NameToLayer(DEAD_ZONE_LAYER);
  // Without this the first update would compare against an old position and could turn or roll at
  // once.
  lastPos = Position2D(transform());
  localScale = transform().localScale();
}

void Character::UpdateGame(float dt) {
  if (!IsMoving()) return;
  transform().Translate(engine::Vec3(direction * (speed * dt), 0));
  const engine::Vec2 p = Position2D(transform());
  TurnIfPushedBack(p);
  FollowSlope(p);
  lastPos = p;
}

// Moved less than nothing along its direction since the last frame: a wall
// (or another walker) pushed it back harder than it walks.
void Character::TurnIfPushedBack(engine::Vec2 p) {
  // Facing (1, 0), a walker that steps 0.02 but is pushed back 0.05 gets -0.03 and turns; standing
  // still gives 0 and does not.
  if (glm::dot(p - lastPos, direction) >= 0) return;
  direction = -direction;
  localScale.x = -localScale.x;
  transform().SetLocalScale(localScale);
}

void Character::FollowSlope(engine::Vec2 p) {
  if (state == STATE::FALL || state == STATE::ROLL) {
    if (p.y > lastPos.y) {
      // Counting from zero, the sixth climbing frame in a row passes the limit of 5; a level or
      // sinking frame resets the count.
      if (++goUpChecker > MAX_CHECKER) SetState(STATE::RUN);
    } else {
      goUpChecker = 0;
    }
  } else if (p.y < lastPos.y) {
    SetState(STATE::ROLL);
  }
}

void Character::SetState(STATE next) {
  // Repeated contacts in the same state must not fire the trigger or notify the game again.
  if (next == state) return;
  state = next;
  switch (next) {
    case STATE::RUN: return Trigger("run");
    case STATE::FALL: return Trigger("fall");
    case STATE::ROLL: return Trigger("roll");
    case STATE::FINISH:
      if (game) game->OnMonkeyReachEndPlatform(*this);
      Trigger("idle");
      // A static body ignores gravity and pushes, so the walker stays where it finished.
      if (rig2D) rig2D->bodyType = engine::RigidbodyType2D::Static;
      return;
    case STATE::DEAD:
      if (game) game->OnMonkeyHitObstacle(*this);
      return;
    case STATE::IDLE: return;
  }
}

void Character::Trigger(const char* name) {
  if (animator) animator->SetTrigger(name);
}

void Character::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (state == STATE::FINISH || !collision.collider) return;
  const int layer = collision.collider->gameObject().layer;
  const bool drawnLine = layer == brushLayer;
  if (!drawnLine && layer != colliderLayer) return;
  // A roll goes on over drawn lines and ends on terrain or by climbing.
  if (drawnLine && state == STATE::ROLL) return;
  SetState(STATE::RUN);
  // Restarts the comparison here, so the drop before landing is not read as going downhill.
  lastPos = Position2D(transform());
}

void Character::OnCollisionExit2D(const engine::Collision2D& collision) {
  if (state == STATE::FINISH || !collision.collider) return;
  // Leaving a drawn line does not start a fall; only terrain does.
  if (collision.collider->gameObject().layer == colliderLayer) SetState(STATE::FALL);
}

void Character::OnTriggerEnter2D(engine::Collider2D& other) {
  if (state == STATE::FINISH) return;
  const int layer = other.gameObject().layer;
  if (layer == endPointLayer) SetState(STATE::FINISH);
  else if (layer == deadZoneLayer) SetState(STATE::DEAD);
}

}  // namespace DrawEscapseGame
