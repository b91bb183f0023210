#pragma once
// The vibration hook. Phones without the haptic engine (Android) and the
// desktop do not vibrate; every request is announced so that tests and a
// future platform back end can see it.
#include <cstdint>

#include "engine/core/event.h"

enum class UIFeedbackType : int32_t {
  NONE = -1,
  Selection = 0,
  ImpactLight = 1,
  ImpactMedium = 2,
  ImpactHeavy = 3,
  Success = 4,
  Warning = 5,
  Error = 6,
  Soft = 7,
};

class HapticFeedback {
 public:
  // Requests a vibration of the given kind.
  static void Generate(UIFeedbackType type) { Requested().Invoke(type); }
  // Every request, in order.
  static engine::Event<UIFeedbackType>& Requested() {
    static engine::Event<UIFeedbackType> requested;
    return requested;
  }
};
