/*
 * Flies a weapon at a moving enemy: SetTarget fixes the start and zeroes the clock, then
 * UpdateGame blends from there to the target's present place.
 */
#include "games/lineknight/WeaponItem.h"

#include "engine/anim/easing.h"
#include "games/lineknight/Game.h"

namespace LineKnightGame {

void WeaponItem::SetTarget(ObstacleItem* obstacle) {
  target = engine::Ref<ObstacleItem>(obstacle);
  if (display && obstacle) display->LookAt(obstacle->transform().position());
  startPosition = transform().position();
  ticker = 0;
}

void WeaponItem::UpdateGame(float dt) {
  if (ticker >= FLYING_TIME) return;
  ticker += dt;
  // Crossed once per SetTarget, so the hit is reported once: 0.98 + 0.05 gives 1.03, and later
  // frames return above.
  if (ticker >= FLYING_TIME) {
    if (game) game->OnWeaponHitObstacle(target.Get(), this);
    return;
  }
  if (!target) return;
  const engine::Vec3 to = target->transform().position();
  const float t = ticker / FLYING_TIME;
  transform().SetPosition({engine::EaseBackIn(startPosition.x, to.x, t), engine::EaseBackIn(startPosition.y, to.y, t),
                           engine::EaseBackIn(startPosition.z, to.z, t)});
}

}  // namespace LineKnightGame
