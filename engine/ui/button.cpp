#include "engine/ui/button.h"

#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"

namespace engine {

void Button::SetInteractable(bool value) {
  interactable = value;
  if (!value) pressed_ = false;
  ApplyTint();
}

void Button::ApplyTint() {
  if (Graphic* g = targetGraphic.Get()) g->color = !interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Button::OnPointerDown(PointerEventData&) {
  if (!interactable) return;
  pressed_ = true;
  ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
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
