#pragma once
// The text form of gesture templates, one template per line:
//
//   NAME|x0,y0;x1,y1;...;xn,yn\n
//
// The points are the raw stroke as drawn (world units), not prepared.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Lumetta {

// A template line that cannot be read; the message names the fault.
class TemplateFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TemplateLine {
  std::string name;
  std::vector<glm::vec2> points;
};

// Appends one line (name, "|", the points, "\n") to `content`. The name must
// not hold "|" or a line feed.
void AppendTemplateLine(std::string& content, std::string_view name, std::span<const glm::vec2> points);

// Reads one line without its line feed. The name is everything before the
// first "|" (not trimmed); the points follow, ";" between points and ","
// between x and y; a coordinate that is not a number reads as 0. Throws
// TemplateFormatError when the line has no "|" or a point has no ",".
TemplateLine ParseTemplateLine(std::string_view line);

}  // namespace Lumetta
