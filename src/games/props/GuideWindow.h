#pragma once
// The guide highlight of a traced shape: a window of the path that scrolls
// from the start to the end and re-enters at the start, shown through a
// texture placement ("_MainTex_ST") that puts texture coordinates 0 … 1 on
// the stretch of the path under the window. Distances in world units.
#include "engine/core/math.h"

struct GuideWindow {
  static constexpr float GUIDE_SCROLL_SPEED = 7.5f;  // world units per second
  static constexpr float GUIDE_MAX_LENGTH = 5.0f;
  static constexpr float GUIDE_MIN_LENGTH = 0.5f;

  float totalDistance = 0;       // the path's length
  float guideLength = 0;         // min(totalDistance, GUIDE_MAX_LENGTH)
  float guideStartDistance = 0;  // distance of the window's front along the path, before clamping

  explicit GuideWindow(float total = 0) : totalDistance(total), guideLength(glm::min(total, GUIDE_MAX_LENGTH)) {}

  // Moves the window on by `dt` seconds; once its back has left the end of
  // the path it starts over, entering at the start.
  void Advance(float dt);
  // (scale x, scale y, offset x, offset y) for "_MainTex_ST": the stretch
  // from max(guideStartDistance − guideLength, 0) to min(guideStartDistance, totalDistance), widened to
  // GUIDE_MIN_LENGTH where it is shorter (at the ends of the path).
  engine::Vec4 Placement() const;
};
