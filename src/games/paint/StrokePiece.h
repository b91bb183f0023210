#pragma once
// The stroke piece rule every paint canvas shares: between two successive
// pointer positions the canvas lays a row of evenly spaced stamps, so that a
// fast stroke leaves no gaps.
#include <cmath>

#include "engine/core/math.h"

namespace Paint {

// Calls `stamp(point)` for each stamp of the piece from `last` to `current`
// (canvas space, any glm vector type): once at `current` when they are at
// most `spacing` apart; otherwise n = ceil(distance / spacing) times, at
// last + (current - last) * k / n for k = 1 ... n in that order (the
// previous position is not stamped again).
template <class Point, class StampFn>
void ForEachStamp(const Point& last, const Point& current, float spacing, StampFn&& stamp) {
  const float distance = glm::length(current - last);
  if (distance <= spacing) {
    stamp(current);
    return;
  }
  const int n = static_cast<int>(std::ceil(distance / spacing));
  for (int k = 1; k <= n; ++k) stamp(last + (current - last) * (static_cast<float>(k) / static_cast<float>(n)));
}

}  // namespace Paint
