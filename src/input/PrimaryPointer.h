#pragma once
// The pointer-event filter of the games that draw with one finger: the
// first finger and the mouse drive the game, further fingers are ignored.
#include "engine/ui/event_data.h"

// The pointer record of the first finger or the mouse; nullptr for any
// other finger and for an event that is not a pointer event.
inline engine::PointerEventData* PrimaryPointer(engine::BaseEventData* data) {
  auto* pointer = dynamic_cast<engine::PointerEventData*>(data);
  return pointer && pointer->pointerId <= 0 ? pointer : nullptr;
}
