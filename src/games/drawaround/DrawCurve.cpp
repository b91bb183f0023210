/*
 * InitData fits the curve to the control points; FillMesh then builds the strip from it.
 */
#include "games/drawaround/DrawCurve.h"

namespace DrawAround {

void DrawCurve::InitData() {
  curve = CurveShape::FromPoints(positions, isLoop, knotParameterization);
  numPieces = static_cast<int>(curve.segments.size());
}

void DrawCurve::FillMesh() { strip = curve.Build(width); }

}  // namespace DrawAround
