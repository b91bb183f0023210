#include "games/props/GuideWindow.h"

#include <limits>

void GuideWindow::Advance(float dt) {
  guideStartDistance += dt * GUIDE_SCROLL_SPEED;
  // A path of no length has no window to move (and the loop would not end).
  if (totalDistance + guideLength <= 0) return;
  while (guideStartDistance - guideLength >= totalDistance) guideStartDistance -= guideLength + totalDistance;
}

engine::Vec4 GuideWindow::Placement() const {
  float front = glm::min(guideStartDistance, totalDistance);
  float back = glm::max(guideStartDistance - guideLength, 0.0f);
  if (front - back < GUIDE_MIN_LENGTH) {
    if (front > totalDistance - std::numeric_limits<float>::denorm_min()) front = back + GUIDE_MIN_LENGTH;
    else back = front - GUIDE_MIN_LENGTH;
  }
  const float span = front - back;
  return {totalDistance / span, 1, -back / span, 0};
}
