/*
 * Turns a recognizer result into values a game can compare: the best template's name, or that name
 * parsed strictly as an int.
 */
#include "recognition/gesture/GestureReading.h"

#include <charconv>

namespace Lumetta {

std::optional<std::string> BestMatchName(const DollarRecognizer& recognizer, const std::vector<engine::Vec2>& points) {
  const DollarRecognizer::Result result = recognizer.Recognize(points);
  if (!result.Match) return std::nullopt;
  return result.Match->Name;
}

std::optional<int> ReadGestureNumber(std::string_view name) {
  int value = 0;
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data(), end, value);
  // from_chars stops at the first character it cannot use: "12a" gives 12 without an error, and
  // only stop != end rejects it.
  if (name.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace Lumetta
