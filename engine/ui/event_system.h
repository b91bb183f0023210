#pragma once
// Turns touches into pointer events. Each frame, for each touch, it casts
// the touch into the UI first (the highest canvas, then the topmost element
// taking touches) and, when no UI element is hit, into the colliders of
// drawing areas through the registered PointerRaycasters. It then delivers
// down, drag (after the drag threshold), up, click, enter and exit to the
// handlers of the hit object or its nearest parent that has them.
#include <functional>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/pointer_raycast.h"
#include "engine/ui/event_data.h"

namespace engine {

// A world ray through a screen point: origin and unit direction.
struct PointerRay {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
};

class EventSystem final : public System {
 public:
  // The event system of the current engine (made at set-up after the input
  // system, so that it sees this frame's touches; throws when missing).
  static EventSystem& Get();

  // Pixels a pointer must move from its press before dragging starts.
  float dragThreshold = 10;
  // Layers the drawing-area ray cast considers.
  uint32_t raycastLayerMask = ~0u;
  float raycastDistance = 1000;
  // The ray through a screen point (pixels) of the main camera; the
  // renderer's camera sets it. Without it only the UI is hit.
  std::function<PointerRay(const Vec2& screen)> screenToRay;
  // Sets screenToRay to the ray of the camera tagged "MainCamera" (straight
  // into the screen at the touch point while there is none).
  void UseMainCamera();

  // Whether the finger with this id is over an object that takes events.
  bool IsPointerOverGameObject(int pointerId) const;
  // What the screen point hits now (UI first, then drawing areas).
  RaycastResult Raycast(const Vec2& screen) const;

  void BeginFrame() override;

 private:
  void Press(PointerEventData& data, const RaycastResult& hit);
  void Move(PointerEventData& data, const RaycastResult& hit);
  void Release(PointerEventData& data, const RaycastResult& hit);
  void UpdateHover(PointerEventData& data, GameObject* now);
  RaycastResult RaycastUI(const Vec2& screen) const;

  std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
