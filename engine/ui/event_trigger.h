/*
 * Connects the event system's handler interfaces to a list of scene-bound callbacks. The event
 * system calls one of the On... methods on an active trigger; each of them hands Fire its own
 * event type and the same record, so that all eight interfaces share one path.
 */
#pragma once
// Binds pointer events of its object to methods named in the scene file:
//   {"type": "engine.EventTrigger", "triggers": [
//     {"eventID": "PointerDown", "callback": [{"target": {"$ref": "Game"}, "method": "OnPointerDown"}]}]}
// A method taking BaseEventData* receives the PointerEventData.
#include <vector>

#include "engine/core/bound_event.h"
#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/ui/event_data.h"

namespace engine {

// A new kind needs three more places kept in step: a handler interface on EventTrigger, an
// override that passes the kind to Fire, and a row in EnumNames below.
enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  Drag,
  BeginDrag,
  EndDrag
};

struct EventTriggerEntry {
  // An entry whose eventID is never set counts as PointerDown.
  EventTriggerType eventID = EventTriggerType::PointerDown;
  BoundEvent callback;
};

// All eight interfaces are inherited whatever triggers holds; which kinds have entries is a matter
// of the data, not of the type.
class EventTrigger final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
 public:
  std::vector<EventTriggerEntry> triggers;

  bool Handles(EventTriggerType type) const;
  void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
  void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
  void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }

 private:
  void Fire(EventTriggerType type, PointerEventData& e);
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::EventTriggerType> {
  using T = engine::EventTriggerType;
  // Each name is spelled as its enumerator, which is the form eventID takes in the scene file.
  static constexpr std::pair<const char*, T> values[] = {
      {"PointerEnter", T::PointerEnter}, {"PointerExit", T::PointerExit},
      {"PointerDown", T::PointerDown},   {"PointerUp", T::PointerUp},
      {"PointerClick", T::PointerClick}, {"Drag", T::Drag},
      {"BeginDrag", T::BeginDrag},       {"EndDrag", T::EndDrag}};
};
