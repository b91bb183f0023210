#include "drawing_json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/serial/json_limits.h"

namespace {

// A finger drawing on the game's 24-unit-high screen: about 10 units across,
// never wider than the 13.5-unit-wide portrait screen allows with a margin.
constexpr float DRAWING_SIZE = 10.0f;
constexpr float MAX_WIDTH = 12.0f;
// Coordinates beyond this are refused: the drawing's extent must stay a
// finite float after subtraction, whatever the units.
constexpr double MAX_COORDINATE = 1e30;
// The canvas is 64 pixels across: more points than this add nothing to the
// picture, only time, so longer drawings are resampled along their length.
constexpr size_t MAX_POINTS = 4096;
// A line of a million points with full precision is about 40 MB.
constexpr engine::JsonLimits LINE_LIMITS{.maxBytes = 64u << 20};

float Length(const std::vector<engine::Vec2>& stroke) {
  float length = 0;
  for (size_t i = 1; i < stroke.size(); ++i) length += glm::distance(stroke[i - 1], stroke[i]);
  return length;
}

// `stroke` as `count` (at least 2) points evenly spaced along its length.
std::vector<engine::Vec2> Resample(const std::vector<engine::Vec2>& stroke, size_t count) {
  const float step = Length(stroke) / static_cast<float>(count - 1);
  std::vector<engine::Vec2> out{stroke.front()};
  if (!(step > 0)) return {stroke.front(), stroke.back()};
  float carried = 0;  // length walked since the last emitted point
  for (size_t i = 1; i < stroke.size() && out.size() + 1 < count; ++i) {
    const engine::Vec2 a = stroke[i - 1], b = stroke[i];
    const float segment = glm::distance(a, b);
    float at = step - carried;
    for (; at <= segment && out.size() + 1 < count; at += step) out.push_back(a + (b - a) * (at / segment));
    carried = segment - (at - step);
  }
  out.push_back(stroke.back());
  return out;
}

// Keeps the total number of points under MAX_POINTS, each stroke getting a
// share by its length; drawings under the limit are left as they are.
void LimitPoints(std::vector<std::vector<engine::Vec2>>& strokes, size_t points) {
  if (points <= MAX_POINTS) return;
  float total = 0;
  for (const auto& s : strokes) total += Length(s);
  for (auto& s : strokes) {
    const float share = total > 0 ? Length(s) / total : 0.0f;
    const size_t count = std::max<size_t>(2, static_cast<size_t>(share * static_cast<float>(MAX_POINTS)));
    if (s.size() > count) s = Resample(s, count);
  }
}

void Place(std::vector<std::vector<engine::Vec2>>& strokes) {
  engine::Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const auto& s : strokes) {
    for (const auto& p : s) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  const engine::Vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
  const float longest = std::max(size.x, size.y);
  float scale = longest > 0 ? DRAWING_SIZE / longest : 1.0f;
  if (size.x * scale > MAX_WIDTH) scale = MAX_WIDTH / size.x;
  for (auto& s : strokes) {
    for (auto& p : s) p = (p - centre) * scale;
  }
}

}  // namespace

std::optional<Drawing> ParseDrawing(const std::string& line, std::string& error) {
  std::string parseError;
  const std::optional<nlohmann::json> parsed = engine::TryParseJson(line, parseError, LINE_LIMITS);
  if (!parsed || !parsed->is_object()) {
    error = parsed ? "not a JSON object" : parseError;
    return std::nullopt;
  }
  const nlohmann::json& json = *parsed;
  if (!json.contains("strokes") || !json["strokes"].is_array()) {
    error = "\"strokes\" is missing or not a list";
    return std::nullopt;
  }
  Drawing drawing;
  size_t points = 0;
  for (const auto& stroke : json["strokes"]) {
    if (!stroke.is_array()) {
      error = "\"strokes\": a stroke is not a list of points";
      return std::nullopt;
    }
    auto& out = drawing.strokes.emplace_back();
    for (const auto& p : stroke) {
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
        error = "\"strokes\": a point is not [x, y]";
        return std::nullopt;
      }
      const double x = p[0].get<double>(), y = p[1].get<double>();
      if (!(std::abs(x) <= MAX_COORDINATE && std::abs(y) <= MAX_COORDINATE)) {
        error = "\"strokes\": a coordinate is beyond 1e30";
        return std::nullopt;
      }
      out.emplace_back(static_cast<float>(x), static_cast<float>(y));
      ++points;
    }
  }
  if (points == 0) {
    error = "\"strokes\" has no points";
    return std::nullopt;
  }
  if (json.contains("target") && json["target"].is_string()) drawing.target = json["target"].get<std::string>();
  std::erase_if(drawing.strokes, [](const auto& stroke) { return stroke.empty(); });
  LimitPoints(drawing.strokes, points);
  Place(drawing.strokes);
  return drawing;
}
