#pragma once
// A weapon flying from the knight at an enemy: FLYING_TIME seconds along
// Penner's ease-in-back curve (it first pulls back, then rushes in), aimed
// at the target's current place each frame, since the target keeps walking.
#include "games/lineknight/GameItem.h"
#include "games/lineknight/ObstacleItem.h"

namespace LineKnightGame {

class WeaponItem : public GameItem {
 public:
  static constexpr float FLYING_TIME = 1.0f;  // seconds

  engine::Ref<engine::Transform> display;  // turned to face the target
  engine::Ref<ObstacleItem> target;
  engine::Vec3 startPosition{0};
  float ticker = 1;  // an unused weapon does nothing

  // Starts the flight from the weapon's current place.
  void SetTarget(ObstacleItem* obstacle);
  void UpdateGame(float dt) override;
};

}  // namespace LineKnightGame
