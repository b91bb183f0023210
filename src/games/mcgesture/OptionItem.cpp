/*
 * Pushes an option's text, sign and selection colour into its UI elements, skipping those that are
 * not set; the selection flag is stored regardless.
 */
#include "games/mcgesture/OptionItem.h"

namespace MCGestureGame {

void OptionItem::SetName(const std::string& text) {
  if (optionName) optionName->text = text;
}

void OptionItem::SetGestureIcon(const std::shared_ptr<engine::Texture>& sprite) {
  if (GestureIcon) GestureIcon->sprite = sprite;
}

void OptionItem::SetSelected(bool selected) {
  isSelected = selected;
  if (ConfirmBox) ConfirmBox->color = selected ? SelectedColor : DefaultColor;
}

}  // namespace MCGestureGame
