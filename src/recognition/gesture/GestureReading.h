#pragma once
// How the gesture games read a stroke: the name of the best template, and
// a name read as a whole number (the digit games compare it with their
// options and signs).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "recognition/gesture/DollarRecognizer.h"

namespace Lumetta {

// The template name of the best match for `points`, or nothing.
std::optional<std::string> BestMatchName(const DollarRecognizer& recognizer, const std::vector<engine::Vec2>& points);

// The whole decimal number `name` spells ("0", "12", "-3"); nothing for an
// empty name, a name with any other character, or one out of int range.
std::optional<int> ReadGestureNumber(std::string_view name);

}  // namespace Lumetta
