/*
 * Moves an obstacle's display to its path's next point, turning it first, because afterwards the
 * target equals its own position.
 */
#include "games/carpath/MovingItem.h"

namespace CarPathGame {

void MovingItem::UpdateGame(float dt) {
  if (!movingObject || !Display) return;
  const engine::Vec3 current = Display->position();
  const engine::Vec3 next = movingObject->GetPosition(dt, current);
  if (next == current) return;
  if (shouldTurnFace) Display->LookAt(next);
  Display->SetPosition(next);
}

}  // namespace CarPathGame
