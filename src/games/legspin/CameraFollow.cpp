/*
 * Snaps at Start and eases in LateUpdate, both through MoveTowards.
 */
#include "games/legspin/CameraFollow.h"

#include <cmath>

#include "engine/core/time.h"

namespace LegSpinGame {

void CameraFollow::Start() { MoveTowards(1); }

// At smoothing 4, a 0.1 s frame closes 1 − e^(−0.4) ≈ 0.33 of the gap; two 0.05 s frames close the
// same.
void CameraFollow::LateUpdate() { MoveTowards(1 - std::exp(-smoothing * engine::Time::deltaTime())); }

void CameraFollow::MoveTowards(float share) {
  if (!target) return;
  engine::Vec3 p = transform().position();
  const engine::Vec3 goal = target->position() + offset;
  p.x += (goal.x - p.x) * share;
  p.y += (goal.y - p.y) * share;
  transform().SetPosition(p);
}

}  // namespace LegSpinGame
