#pragma once
// A polyline shape through its control points; a loop closes back to the first.
#include "games/drawaround/DrawShape.h"

namespace DrawAround {

class DrawLine : public DrawShape {
 public:
  void FillMesh() override;
};

}  // namespace DrawAround
