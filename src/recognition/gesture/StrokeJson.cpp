/*
 * Converts a JSON array to points, all or nothing: one bad element throws and discards the points
 * read before it.
 */
#include "recognition/gesture/StrokeJson.h"

#include <string>

#include "engine/serial/json_limits.h"

namespace Lumetta {

std::vector<glm::vec2> PointsFromJson(const nlohmann::json& points) {
  if (!points.is_array())
    throw std::invalid_argument("expected an array of [x, y], not " + engine::JsonExcerpt(points));
  std::vector<glm::vec2> result;
  for (const nlohmann::json& point : points) {
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
      // Earlier elements were all appended, so the size is this element's zero-based index: a bad
      // third one is "point 2".
      throw std::invalid_argument("point " + std::to_string(result.size()) + " is " + engine::JsonExcerpt(point) +
                                  ", not [x, y]");
    }
    result.emplace_back(point[0].get<float>(), point[1].get<float>());
  }
  return result;
}

}  // namespace Lumetta
