/*
 * Tracks a button's press state and recolours its target graphic on each change, and passes
 * pointer events to the matching entries of an EventTrigger.
 */
#include "engine/ui/button.h"

#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"

namespace engine {

void Button::SetInteractable(bool value) {
  interactable = value;
  // Forgets a held press, so enabling the button again does not show it pressed.
  if (!value) pressed_ = false;
  ApplyTint();
}

void Button::ApplyTint() {
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  // The base colour is read once, before the first tint. Reading it each time would compound
  // tints: 0.78 twice gives about 0.61.
  if (!hasBaseColor_) {
    baseColor_ = g->color;
    hasBaseColor_ = true;
  }
  const Color& tint = !interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
  g->color = {baseColor_.r * tint.r, baseColor_.g * tint.g, baseColor_.b * tint.b, baseColor_.a * tint.a};
}

void Button::OnPointerDown(PointerEventData&) {
  if (!interactable) return;
  pressed_ = true;
  ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
  // Not guarded by interactable, so a release clears the press in any state.
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (!interactable || !isActiveAndEnabled()) return;
  onClick.Invoke(&e);
}

bool EventTrigger::Handles(EventTriggerType type) const {
  for (const EventTriggerEntry& t : triggers)
    if (t.eventID == type) return true;
  return false;
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
  for (const EventTriggerEntry& t : triggers)
    if (t.eventID == type) t.callback.Invoke(&e);
}

}  // namespace engine
