/*
 * Swaps the icon's sprite, leaving an item without a sprite renderer unchanged.
 */
#include "games/gesturedance/GestureItem.h"

namespace GestureDanceGame {

void GestureItem::SetIcon(const std::shared_ptr<engine::Texture>& icon) {
  if (gestureIcon) gestureIcon->sprite = icon;
}

}  // namespace GestureDanceGame
