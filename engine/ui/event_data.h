#pragma once
// The record pointer events carry, and the interfaces of components that
// handle them from code. Scene-bound handlers get the same record through
// an EventTrigger (methods taking BaseEventData*).
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/type_info.h"

namespace engine {

class GameObject;

struct RaycastResult {
  Ref<GameObject> gameObject;   // empty when nothing was hit
  Vec3 worldPosition{0, 0, 0};  // where the ray hit (UI: the screen point on z = 0)
  bool isUI = false;
};

struct PointerEventData : BaseEventData {
  int pointerId = 0;                    // 0 first finger, 1, 2 ...; negative for mouse buttons
  Vec2 position{0, 0};                  // screen pixels now
  Vec2 pressPosition{0, 0};             // screen pixels at the press
  Vec2 delta{0, 0};                     // pixels moved since the last event
  RaycastResult pointerPressRaycast;    // what was hit at the press
  RaycastResult pointerCurrentRaycast;  // what is hit now
  Ref<GameObject> pointerEnter;         // the object the pointer is over
  Ref<GameObject> pointerPress;         // the object that took the press
  Ref<GameObject> pointerDrag;          // the object being dragged
  bool dragging = false;
  bool eligibleForClick = false;
};

struct IPointerDownHandler {
  virtual void OnPointerDown(PointerEventData&) = 0;
  virtual ~IPointerDownHandler() = default;
};
struct IPointerUpHandler {
  virtual void OnPointerUp(PointerEventData&) = 0;
  virtual ~IPointerUpHandler() = default;
};
struct IPointerClickHandler {
  virtual void OnPointerClick(PointerEventData&) = 0;
  virtual ~IPointerClickHandler() = default;
};
struct IPointerEnterHandler {
  virtual void OnPointerEnter(PointerEventData&) = 0;
  virtual ~IPointerEnterHandler() = default;
};
struct IPointerExitHandler {
  virtual void OnPointerExit(PointerEventData&) = 0;
  virtual ~IPointerExitHandler() = default;
};
struct IBeginDragHandler {
  virtual void OnBeginDrag(PointerEventData&) = 0;
  virtual ~IBeginDragHandler() = default;
};
struct IDragHandler {
  virtual void OnDrag(PointerEventData&) = 0;
  virtual ~IDragHandler() = default;
};
struct IEndDragHandler {
  virtual void OnEndDrag(PointerEventData&) = 0;
  virtual ~IEndDragHandler() = default;
};

}  // namespace engine
