#pragma once
// A smooth shape: Catmull–Rom segments through the control points with
// knot spacing |ΔP|^knotParameterization (0.5 centripetal, 1 chordal). Open,
// it runs from the second point to the next-to-last (points − 3 segments);
// a loop passes through every point and closes (one segment per point).
#include "games/drawaround/DrawShape.h"
#include "games/props/CurveStrip.h"

namespace DrawAround {

class DrawCurve : public DrawShape {
 public:
  using SegmentData = CatmullRomSegment;

  float knotParameterization = 0.5f;  // scene setting: the exponent α

  CurveShape curve;  // its segments

  void InitData() override;
  void FillMesh() override;
};

}  // namespace DrawAround
