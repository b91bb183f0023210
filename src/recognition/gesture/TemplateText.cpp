/*
 * Writes and reads the one-line text form of a template. Reading splits at the bar, then at
 * semicolons, then at commas, and copies the name, so the result does not depend on the line's
 * storage.
 */
#include "recognition/gesture/TemplateText.h"

#include <cassert>

#include "recognition/gesture/FloatText.h"

namespace Lumetta {

namespace {

// The parts of `text` between `separator`s; n separators give n + 1 parts.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  // The rest after the last separator, possibly empty: "a;" gives "a" and "", and an empty text
  // gives one empty part.
  parts.push_back(text.substr(start));
  return parts;
}

glm::vec2 ParsePoint(std::string_view text, std::string_view line) {
  const std::vector<std::string_view> xy = Split(text, ',');
  // Parts after the second are ignored: "1,2,3" reads as (1, 2).
  if (xy.size() < 2) {
    throw TemplateFormatError("gesture template point \"" + std::string(text) + "\" has no ',' in line \"" +
                              std::string(line.substr(0, 60)) + "\"");
  }
  return {ParseFloat(xy[0]), ParseFloat(xy[1])};
}

}  // namespace

void AppendTemplateLine(std::string& content, std::string_view name, std::span<const glm::vec2> points) {
  assert(name.find_first_of("|\n") == std::string_view::npos);
  content += name;
  content += '|';
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) content += ';';
    content += FormatFloat(points[i].x);
    content += ',';
    content += FormatFloat(points[i].y);
  }
  content += '\n';
}

TemplateLine ParseTemplateLine(std::string_view line) {
  const size_t bar = line.find('|');
  if (bar == std::string_view::npos) {
    throw TemplateFormatError("gesture template line \"" + std::string(line.substr(0, 60)) + "\" has no '|'");
  }
  TemplateLine result{std::string(line.substr(0, bar)), {}};
  // A further "|" ends the point list.
  std::string_view pointList = line.substr(bar + 1);
  // Without a further bar, find returns npos and substr keeps the whole list.
  pointList = pointList.substr(0, pointList.find('|'));
  // An empty list still yields one empty part, which has no comma, so "A|" throws, as does a
  // trailing ";".
  for (std::string_view point : Split(pointList, ';')) result.points.push_back(ParsePoint(point, line));
  return result;
}

}  // namespace Lumetta
