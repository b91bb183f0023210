#pragma once
// A bar that shows a share in [0, 1] by stretching its fill along x from
// the bar's left end: the fill is a unit-wide child of the bar's object.
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace StencilGame {

class ProgressFill : public engine::Component {
 public:
  engine::Ref<engine::Transform> fill;  // unit wide, centred on the bar

  // Shows `share` (clamped to [0, 1]).
  void SetProgress(float share);
};

}  // namespace StencilGame
