#pragma once
// Stroke points in JSON, as the tools exchange them: [[x, y], ...] in world
// units, y up.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace Lumetta {

// The points of a JSON array of [x, y] number pairs. Throws
// std::invalid_argument naming the first element that is not one.
std::vector<glm::vec2> PointsFromJson(const nlohmann::json& points);

}  // namespace Lumetta
