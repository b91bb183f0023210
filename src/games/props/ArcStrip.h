#pragma once
// A circular arc (or whole circle) traced shape, cut into cross-sections
// about MESH_SPLIT_DISTANCE apart along the arc.
#include "games/props/TracedStrip.h"

struct ArcShape {
  static constexpr float MESH_SPLIT_DISTANCE = 0.05f;  // world units between cross-sections

  engine::Vec2 center{0};
  float radius = 0;      // world units
  float startAngle = 0;  // radians, counter-clockwise from +x
  float endAngle = 0;    // radians; unused for a loop
  bool isLoop = false;   // the whole circle from startAngle
  bool isClockwise = false;

  // The arc through three control points: the centre, the start point (on
  // the circle) and a point giving the end angle (its distance from the
  // centre does not matter).
  static ArcShape FromPoints(engine::Vec2 center, engine::Vec2 start, engine::Vec2 end, bool isLoop, bool isClockwise);

  // The angle swept from start to end in the arc's direction, in [0, 2π);
  // 2π for a loop.
  float Sweep() const;
  // The strip of `width` world units centred on the arc.
  TracedStrip Build(float width) const;
};
