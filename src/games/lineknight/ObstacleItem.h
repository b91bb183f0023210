#pragma once
// An enemy: placed on the spawn circle by the game, it walks straight at
// its destination (the knight) at Speed world units per second, showing its
// sign. Reaching or passing the destination tells the game once.
#include <memory>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "games/lineknight/GameItem.h"
#include "games/lineknight/SpawnDraw.h"

namespace LineKnightGame {

class ObstacleItem : public GameItem {
 public:
  engine::Ref<engine::Animator> animator;               // trigger "win"
  engine::Ref<engine::SpriteRenderer> gestureRenderer;  // the sign
  engine::Ref<engine::Transform> display;               // turned to face the destination
  float Speed = 1;                                      // world units per second
  engine::Color LockOnColor{1, 0, 0, 1};
  engine::Vec3 destination{0};
  engine::Vec3 direction{0};  // unit vector towards the destination
  GESTURES _gesture = GESTURES::ZERO;
  bool isFinish = false;

  void SetDestination(const engine::Vec3& target);
  void SetGesture(const std::shared_ptr<engine::Texture>& sprite, GESTURES gesture);
  GESTURES Gesture() const { return _gesture; }
  // Colours the sign: a weapon is on its way.
  void LockOn();
  // Knocked out: stops and hides.
  void Done();
  // The round is over with this enemy still walking: it stops and cheers.
  void TriggerWin();
  void UpdateGame(float dt) override;
};

}  // namespace LineKnightGame
