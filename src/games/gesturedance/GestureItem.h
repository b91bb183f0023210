#pragma once
// One gesture icon of the row above the wizard: the kind it asks for and
// the sprite that shows it. Icons come from the game's pool.
#include <memory>

#include "engine/render/sprite_renderer.h"
#include "games/gesturedance/GameItem.h"
#include "games/gesturedance/Gestures.h"

namespace GestureDanceGame {

class GestureItem : public GameItem {
 public:
  engine::Ref<engine::SpriteRenderer> gestureIcon;
  GESTURES gesture = GESTURES::O;

  // Shows `icon` (nothing without a sprite renderer).
  void SetIcon(const std::shared_ptr<engine::Texture>& icon);
  GESTURES Gesture() const { return gesture; }
  void SetGesture(GESTURES value) { gesture = value; }
};

}  // namespace GestureDanceGame
