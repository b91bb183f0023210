/*
 * Applies a state's colour and icon to the button's images and forwards presses to pressedAction.
 */
#include "screens/CustomizeButton.h"

void CustomizeButton::SetEnable(bool value) {
  enable = value;
  const size_t state = value ? 0 : 1;
  if (CustomButton && state < statusColor.size()) CustomButton->color = statusColor[state];
  if (ButtonIcon && state < statusIcon.size()) {
    ButtonIcon->sprite = statusIcon[state];
    // Must follow the sprite change, since the native size is that of the sprite now set.
    if (forceNativeSize && ButtonIcon->sprite) ButtonIcon->SetNativeSize();
  }
}

void CustomizeButton::OnButtonPressed() {
  if (pressedAction) pressedAction(*this);
}
