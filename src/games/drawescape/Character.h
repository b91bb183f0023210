#pragma once
// A walker: released by the game, it falls in, then walks along its
// direction by moving its transform every frame (its dynamic body keeps it
// on the ground and stops it at walls). Pushed back, it turns round and
// its picture is mirrored. Its state follows its contacts: landing on
// terrain or a drawn line runs, leaving terrain falls, going down rolls,
// six frames of climbing run again; the exit trigger finishes it and a
// dead zone (a pit, a saw) kills it.
//
// Scene set-up: a Rigidbody2D (dynamic, rotation frozen) and a collider on
// the walker's object, layer "Character"; the object starts inactive.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/physics2d/rigidbody2d.h"
#include "games/drawescape/GameItem.h"

namespace DrawEscapseGame {

class Character : public GameItem {
 public:
  enum class STATE : int32_t { IDLE = 0, RUN = 1, FALL = 2, ROLL = 3, FINISH = 4, DEAD = 5 };

  static constexpr const char* COLLIDER_LAYER = "Collider";
  static constexpr const char* BRUSH_LAYER = "canvasBrush";
  static constexpr const char* END_POINT_LAYER = "EndPoint";
  static constexpr const char* DEAD_ZONE_LAYER = "DeadZone";
  static constexpr int MAX_CHECKER = 5;  // climbing frames past this many count as running

  // --- scene settings ---
  engine::Ref<engine::Animator> animator;  // may be absent
  float speed = 1;                         // world units per second
  engine::Vec2 direction{1, 0};

  // --- state ---
  engine::Ref<engine::Rigidbody2D> rig2D;
  STATE state = STATE::IDLE;
  engine::Vec2 lastPos{0};
  engine::Vec3 localScale{1};
  int goUpChecker = 0;
  int colliderLayer = -1, brushLayer = -1, endPointLayer = -1, deadZoneLayer = -1;

  // Resolves the layers and remembers the position and scale.
  void BeginGame() override;
  void UpdateGame(float dt) override;
  void SetState(STATE next);

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  bool IsMoving() const { return state == STATE::RUN || state == STATE::FALL || state == STATE::ROLL; }
  void TurnIfPushedBack(engine::Vec2 p);
  void FollowSlope(engine::Vec2 p);
  void Trigger(const char* name);
};

}  // namespace DrawEscapseGame
