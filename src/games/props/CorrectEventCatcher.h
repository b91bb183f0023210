#pragma once
// Relays two animation events to event lists set in the scene.
#include "engine/core/bound_event.h"
#include "engine/core/component.h"

class CorrectEventCatcher : public engine::Component {
 public:
  engine::BoundEvent FinishAnimEvent;
  engine::BoundEvent CameraControlEvent;

  void OnFinishAnimWin() { FinishAnimEvent.Invoke(); }
  void OnCameraControl() { CameraControlEvent.Invoke(); }
};
