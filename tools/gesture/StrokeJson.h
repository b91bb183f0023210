#pragma once
// Strokes as JSON lines: {"points": [[x, y], ...]}, world units, y up.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace gesturetool {

// The stroke of one line, or nothing with `error` set to what is wrong.
std::optional<std::vector<glm::vec2>> ParseStrokeLine(const std::string& line, std::string& error);

}  // namespace gesturetool
