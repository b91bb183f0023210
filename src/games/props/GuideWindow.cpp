#include "games/props/GuideWindow.h"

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
    // At the end the window slides on past it (and so leaves the strip
    // smoothly); anywhere else it reaches back from its front. "At the end"
    // is front == totalDistance: subtracting the smallest float from the
    // total would round back to the total and never be passed.
    if (front >= totalDistance) front = back + GUIDE_MIN_LENGTH;
    else back = front - GUIDE_MIN_LENGTH;
  }
  const float span = front - back;
  return {totalDistance / span, 1, -back / span, 0};
}
