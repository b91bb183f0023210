#pragma once
// A smooth traced shape: a chain of Catmull–Rom segments, each cut into
// cross-sections about MESH_SPLIT_DISTANCE apart along the curve. The
// segments are separate strips that meet at their shared control point.
#include <span>
#include <vector>

#include "games/props/CatmullRomSegment.h"
#include "games/props/TracedStrip.h"

struct CurveShape {
  static constexpr float MESH_SPLIT_DISTANCE = 0.05f;  // world units between cross-sections

  std::vector<CatmullRomSegment> segments;

  // The segments through `points` with knot exponent `alpha`. Open: segment
  // k uses points k … k + 3, so the curve runs from the second point to the
  // next-to-last (points − 3 segments). Loop: segment k uses points
  // k − 1 … k + 2 (modulo the count), so it passes through every point and closes.
  static CurveShape FromPoints(std::span<const engine::Vec2> points, bool isLoop, float alpha);

  // The strip of `width` world units centred on the curve.
  TracedStrip Build(float width) const;
};
