#pragma once
// A bar filled through an image's fill amount. It rises towards the target
// at one full bar per second and drops to a lower target at once.
#include "engine/core/component.h"
#include "engine/ui/graphic.h"

class ProgressBar : public engine::Component {
 public:
  engine::Ref<engine::Image> maskFill;  // its fill amount (0..1) shows the progress
  float currentProgress = 0;            // shown value
  float nextProgress = 0;               // target value

  // Target = min(percentage, 1) (no lower clamp). Jumps there at once when
  // it is below the shown value, or when `forceUpdate`.
  void SetPercentage(float percentage, bool forceUpdate);
  void Update() override;

 private:
  void Show(float value);
};
