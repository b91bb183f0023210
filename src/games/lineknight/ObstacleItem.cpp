/*
 * Walks an enemy in a straight line to its destination and reports arrival to the Game. isFinish,
 * set by arrival, Done or TriggerWin, ends the walking; LockOn changes just the colour, so a
 * targeted enemy keeps coming.
 */
#include "games/lineknight/ObstacleItem.h"

#include "engine/core/game_object.h"
#include "games/lineknight/Game.h"

namespace LineKnightGame {

void ObstacleItem::SetDestination(const engine::Vec3& target) {
  destination = target;
  if (display) display->LookAt(destination);
  const engine::Vec3 toTarget = destination - transform().position();
  // Normalising a zero vector would divide by zero, so an enemy already there gets no direction.
  direction = glm::length(toTarget) > 0 ? glm::normalize(toTarget) : engine::Vec3(0);
}

void ObstacleItem::SetGesture(const std::shared_ptr<engine::Texture>& sprite, GESTURES gesture) {
  _gesture = gesture;
  if (gestureRenderer) gestureRenderer->sprite = sprite;
}

void ObstacleItem::LockOn() {
  if (gestureRenderer) gestureRenderer->color = LockOnColor;
}

void ObstacleItem::Done() {
  isFinish = true;
  gameObject().SetActive(false);
}

void ObstacleItem::TriggerWin() {
  isFinish = true;
  if (animator) animator->SetTrigger("win");
}

void ObstacleItem::UpdateGame(float dt) {
  if (isFinish) return;
  const engine::Vec3 step = direction * dt * Speed;
  transform().SetPosition(transform().position() + step);
  // The dot product turns negative once a step passes the destination: from 0.3 away, a 0.5 step
  // leaves −0.2, so the enemy has arrived.
  if (glm::dot(destination - transform().position(), step) > 0) return;
  isFinish = true;
  if (game) game->OnObstaclehitBob();
}

}  // namespace LineKnightGame
