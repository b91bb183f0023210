#pragma once
// One answer option: a frame coloured by its selection, the sign of the
// digit that picks it and its answer text. UI elements of the level's
// canvas, so that the texts lay out on every screen.
#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "games/mcgesture/GameItem.h"
#include "games/mcgesture/Gestures.h"

namespace MCGestureGame {

class OptionItem : public GameItem {
 public:
  engine::Ref<engine::Image> ConfirmBox;               // the frame
  engine::Ref<engine::Image> GestureIcon;              // the digit to draw
  engine::Ref<engine::Text> optionName;                // the answer text
  engine::Color SelectedColor{1.0f, 0.706f, 0.0f, 1};  // yellow
  engine::Color DefaultColor{1, 1, 1, 1};
  GESTURES Gesture = GESTURES::ZERO;  // set in the scene
  bool isSelected = false;

  void SetName(const std::string& text);
  void SetGestureIcon(const std::shared_ptr<engine::Texture>& sprite);
  // Stores the flag and colours the frame.
  void SetSelected(bool selected);
  bool IsSelected() const { return isSelected; }
};

}  // namespace MCGestureGame
