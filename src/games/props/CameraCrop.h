#pragma once
// Crops the camera's viewport to a target aspect ratio (bars left and right,
// or top and bottom). Called from scene events only.
#include "engine/core/component.h"

class CameraCrop : public engine::Component {
 public:
  // Ratios are width / height.
  void UpdateCrop(float screenRatio, float targetRatio);
  void ResetCrop();
};
