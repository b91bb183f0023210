/*
 * Builds a digit's touch event by resampling its path to a fixed number of points and scaling them
 * into the box, and turns a list of such events into script text.
 */
#include "DigitStroke.h"

#include <cmath>

#include "GestureShapes.h"
#include "ShapePoints.h"

namespace digitbot {

namespace {

constexpr int STROKE_POINTS = 36;  // about one drag event per frame at 60 fps

}  // namespace

nlohmann::json DigitStrokeEvent(double time, int digit, const StrokeBox& box) {
  static const std::vector<gesturegen::Shape> shapes = gesturegen::DigitShapes();
  const gesturegen::ShapeVariant& shape = gesturegen::FirstVariant(shapes, std::to_string(digit));
  nlohmann::json points = nlohmann::json::array();
  // With the default box, the path point (0.5, 1) becomes pixel (400, 780).
  for (const glm::vec2& p : gesturegen::EvenlySpaced(shape.path, STROKE_POINTS))
    points.push_back({std::lround(box.left + p.x * box.size), std::lround(box.bottom + p.y * box.size)});
  return {{"t", std::round(time * 1000) / 1000}, {"digit", digit}, {"stroke", points}, {"duration", STROKE_SECONDS}};
}

std::string BotText(const nlohmann::json& events) {
  std::string text = "{\"events\": [\n";
  // JSON allows no comma after the last element.
  for (size_t i = 0; i < events.size(); ++i) text += "  " + events[i].dump() + (i + 1 < events.size() ? ",\n" : "\n");
  return text + "]}\n";
}

}  // namespace digitbot
