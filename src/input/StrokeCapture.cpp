/*
 * One flag carries the whole protocol: Down sets it, Drag tests it and Up clears it, so a drag or
 * release without a press leaves the buffer alone.
 */
#include "input/StrokeCapture.h"

#include <algorithm>
#include <cctype>

void StrokeCapture::Down(const engine::Vec2& point) {
  isTouchdown = true;
  points.clear();
  points.push_back(point);
}

bool StrokeCapture::Drag(const engine::Vec2& point) {
  if (!isTouchdown) return false;
  points.push_back(point);
  return true;
}

std::optional<std::string> StrokeCapture::Up(const Recognize& recognize) {
  if (!isTouchdown) return std::nullopt;
  isTouchdown = false;
  std::string gesture;
  // Strictly more: with the limit at 10, a stroke of 10 points gives "" and one of 11 reaches the
  // recogniser.
  if (isGestureDataLoaded && static_cast<int>(points.size()) > MIN_CHECK_POINTS && recognize) {
    if (std::optional<std::string> match = recognize(std::vector<engine::Vec2>(points))) {
      gesture = *match;
      std::transform(gesture.begin(), gesture.end(), gesture.begin(), [](unsigned char c) { return std::toupper(c); });
    }
  }
  return gesture;
}
