/*
 * Builds the strip straight from the control points, without fitting.
 */
#include "games/drawaround/DrawLine.h"

#include "games/props/PolylineStrip.h"

namespace DrawAround {

void DrawLine::FillMesh() { strip = BuildPolylineStrip(positions, numPieces, width); }

}  // namespace DrawAround
