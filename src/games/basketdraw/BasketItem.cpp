/*
 * Feeds the transform's current position to the path and stores the answer.
 */
#include "games/basketdraw/BasketItem.h"

namespace BasketDrawGame {

void BasketItem::UpdateGame(float dt) {
  if (movingComponent && movigObject)
    movigObject->SetPosition(movingComponent->GetPosition(dt, movigObject->position()));
}

}  // namespace BasketDrawGame
