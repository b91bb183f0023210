#pragma once
// A circular arc, or the whole circle for a loop. Control points: the
// centre, the start (its distance from the centre is the radius) and, for
// an arc, a point in the direction of the end.
#include "games/drawaround/DrawShape.h"
#include "games/props/ArcStrip.h"

namespace DrawAround {

class DrawCircle : public DrawShape {
 public:
  bool isClockwise = false;  // scene setting

  engine::Vec2 center{0};
  float radius = 0;
  float startAngle = 0, endAngle = 0;  // radians
  engine::Vec2 startPos{0};

  void InitData() override;
  void FillMesh() override;

 private:
  ArcShape Arc() const;
};

}  // namespace DrawAround
