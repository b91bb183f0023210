#pragma once
// The stroke buffer of the gesture games: the points a finger passed over
// between an accepted down and the next up, one point per event (no
// spacing, no limit). On release a stroke of more than MIN_CHECK_POINTS
// points is recognised, once the game's templates are loaded; the gesture
// name (upper case, or empty) goes to the game either way.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

class StrokeCapture {
 public:
  // A stroke of this many points or fewer is not recognised.
  static constexpr int MIN_CHECK_POINTS = 10;
  // Template name of the best match, or nothing.
  using Recognize = std::function<std::optional<std::string>(const std::vector<engine::Vec2>& points)>;

  std::vector<engine::Vec2> points;  // reused for every stroke
  bool isTouchdown = false;
  bool isGestureDataLoaded = false;

  // Starts a stroke at `point` (the game has checked its input state).
  void Down(const engine::Vec2& point);
  // Adds a point while a stroke is in progress; false when none is.
  bool Drag(const engine::Vec2& point);
  // Ends the stroke. Nothing when no stroke is in progress; otherwise the
  // gesture name: upper-cased match, or "" when too short, not loaded or unmatched.
  std::optional<std::string> Up(const Recognize& recognize);
};
