#pragma once
// A bar shown by sliding a mask node along x; it only ever moves forwards.
#include "engine/core/component.h"
#include "engine/core/transform.h"

class ProgressBarHorizontal : public engine::Component {
 public:
  engine::Ref<engine::Transform> maskMover;  // moved along world x
  float maxDistance = 1;                     // world x of the mover at progress 1
  float currentProgress = 0;

  // Only when `progress` is above the current one: store it and put the
  // mover at world x = maxDistance × progress, keeping y and z.
  void SetProgress(float progress);
};
