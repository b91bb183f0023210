/*
 * Turns one line of JSON text into stroke points, checking each level of the value before reading
 * it, so that bad input comes back as nothing plus a message.
 */
#include "StrokeJson.h"

#include <nlohmann/json.hpp>

namespace gesturetool {

std::optional<std::vector<glm::vec2>> ParseStrokeLine(const std::string& line, std::string& error) {
  // The false makes a syntax error give a discarded value instead of an exception.
  const nlohmann::json stroke = nlohmann::json::parse(line, nullptr, false);
  if (stroke.is_discarded()) {
    error = "not JSON";
    return std::nullopt;
  }
  if (!stroke.is_object() || !stroke.contains("points") || !stroke["points"].is_array()) {
    error = "no \"points\" array";
    return std::nullopt;
  }
  // An empty array is accepted and gives a stroke with no points.
  std::vector<glm::vec2> points;
  for (const nlohmann::json& point : stroke["points"]) {
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
      error = "\"points\" holds " + point.dump() + ", not [x, y]";
      return std::nullopt;
    }
    points.emplace_back(point[0].get<float>(), point[1].get<float>());
  }
  return points;
}

}  // namespace gesturetool
