/*
 * InitData turns the control points into arc values, and FillMesh rebuilds an ArcShape from those
 * fields to make the strip, so InitData has to run first.
 */
#include "games/drawaround/DrawCircle.h"

namespace DrawAround {

void DrawCircle::InitData() {
  if (positions.size() < 2) return;
  // With two points the start also serves as the end.
  const engine::Vec2 end = positions.size() > 2 ? positions[2] : positions[1];
  const ArcShape arc = ArcShape::FromPoints(positions[0], positions[1], end, isLoop, isClockwise);
  center = arc.center;
  radius = arc.radius;
  startAngle = arc.startAngle;
  endAngle = arc.endAngle;
  startPos = positions[1];
}

ArcShape DrawCircle::Arc() const {
  ArcShape arc;
  arc.center = center;
  arc.radius = radius;
  arc.startAngle = startAngle;
  arc.endAngle = endAngle;
  arc.isLoop = isLoop;
  arc.isClockwise = isClockwise;
  return arc;
}

void DrawCircle::FillMesh() {
  // A radius of 0, as before InitData, leaves the strip unchanged.
  if (radius > 0) strip = Arc().Build(width);
}

}  // namespace DrawAround
