/*
 * Builds the model paths of the gestures and digits, one or more ways of drawing each, as dense
 * points in drawing order with y up. Corners, arcs and sampled curves all go through PathBuilder,
 * which starts at one point, grows by LineTo and Arc, and ends with Fitted. Because Fitted scales
 * every path to the unit box, the coordinates in the two tables matter only relative to each other
 * within a path.
 */
#include "GestureShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gesturegen {

namespace {

// Applies before Fitted, whose scaling changes the spacing along with the path.
constexpr float STEP = 0.01f;  // spacing of the dense path points, unit-box units

// Builds a dense path from straight segments and elliptic arcs.
class PathBuilder {
 public:
  explicit PathBuilder(glm::vec2 start) : points_{start} {}

  // Adds points after the current one up to and including end, so joined lines do not repeat their
  // shared corner. A line of length 1 gets 100 steps, and one shorter than STEP still adds its
  // end.
  PathBuilder& LineTo(glm::vec2 end) {
    // Copied rather than bound by reference, because push_back may move the points to new memory.
    const glm::vec2 start = points_.back();
    const int steps = std::max(1, static_cast<int>(glm::distance(start, end) / STEP));
    for (int i = 1; i <= steps; ++i) points_.push_back(glm::mix(start, end, static_cast<float>(i) / steps));
    return *this;
  }

  // Arc of the ellipse around `center` with radii `radii` from `fromDegrees`
  // to `toDegrees` (counter-clockwise when to > from), joined by a line
  // from the current point to the arc's start.
  PathBuilder& Arc(glm::vec2 center, glm::vec2 radii, float fromDegrees, float toDegrees) {
    LineTo(OnEllipse(center, radii, fromDegrees));
    const float sweep = toDegrees - fromDegrees;
    // The larger radius gives an upper bound on the arc's length, which keeps the points about
    // STEP apart or closer. A full circle of radius 0.5 has length 3.14 and gets 314 steps.
    const float length = glm::radians(std::abs(sweep)) * std::max(radii.x, radii.y);
    const int steps = std::max(2, static_cast<int>(length / STEP));
    for (int i = 1; i <= steps; ++i) {
      points_.push_back(OnEllipse(center, radii, fromDegrees + sweep * static_cast<float>(i) / steps));
    }
    return *this;
  }

  // The path scaled and moved to fill the unit box, keeping proportions.
  std::vector<glm::vec2> Fitted() const {
    // Starting from the opposite extremes lets the first point replace both bounds.
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec2& p : points_) low = glm::min(low, p), high = glm::max(high, p);
    const glm::vec2 extent = high - low;
    // The longer side fills the box and the offset centres the other. The plain "1" has extent (0,
    // 1), so the scale is 1 and the offset (0.5, 0), which puts it at x = 0.5. The path must
    // extend along at least one axis, or this divides by zero.
    const float scale = 1.0f / std::max(extent.x, extent.y);
    const glm::vec2 offset = (glm::vec2(1.0f) - extent * scale) * 0.5f;
    std::vector<glm::vec2> fitted;
    for (const glm::vec2& p : points_) fitted.push_back((p - low) * scale + offset);
    return fitted;
  }

 private:
  static glm::vec2 OnEllipse(glm::vec2 center, glm::vec2 radii, float degrees) {
    const float a = glm::radians(degrees);
    return center + radii * glm::vec2(std::cos(a), std::sin(a));
  }
  // Holds at least the start point, which LineTo relies on when it takes the last one.
  std::vector<glm::vec2> points_;
};

// Needs at least one corner, since the first one starts the path.
std::vector<glm::vec2> Polyline(std::initializer_list<glm::vec2> corners) {
  PathBuilder path(*corners.begin());
  for (auto it = corners.begin() + 1; it != corners.end(); ++it) path.LineTo(*it);
  return path.Fitted();
}

// A full ellipse starting at `startDegrees`, counter-clockwise or clockwise.
std::vector<glm::vec2> Loop(glm::vec2 radii, float startDegrees, bool clockwise) {
  const float end = startDegrees + (clockwise ? -360.0f : 360.0f);
  // Starts on the ellipse itself, at the same angle as the arc, so that the line Arc draws to its
  // start has no length.
  return PathBuilder({0.5f + radii.x * std::cos(glm::radians(startDegrees)),
                      0.5f + radii.y * std::sin(glm::radians(startDegrees))})
      .Arc({0.5f, 0.5f}, radii, startDegrees, end)
      .Fitted();
}

// Flips a fitted path about x = 0.5, which keeps it in the unit box. The points stay in order, so
// a stroke drawn left to right becomes one drawn right to left, and clockwise turns become
// counter-clockwise.
std::vector<glm::vec2> Mirrored(std::vector<glm::vec2> path) {
  for (glm::vec2& p : path) p.x = 1.0f - p.x;
  return path;
}

// A rising line with one loop at its top, like a pig's tail: a prolate
// cycloid x = a t - b sin t, y = b cos t over one period.
std::vector<glm::vec2> Pigtail() {
  // The loop needs b greater than a: x changes at the rate a - b cos t, which at the top (t = 0)
  // is -0.55, so the line runs backwards there, while at both ends it is 1.45 and runs forwards.
  constexpr float a = 0.45f, b = 1.0f;
  constexpr float pi = 3.14159265f;
  std::vector<glm::vec2> points;
  for (int i = 0; i <= 300; ++i) {
    const float t = -pi + 2 * pi * i / 300.0f;
    points.push_back({a * t - b * std::sin(t), b * std::cos(t)});
  }
  // Near the ends the samples lie about 0.03 apart, so joining them with LineTo fills the gaps
  // down to about STEP.
  PathBuilder path(points.front());
  for (size_t i = 1; i < points.size(); ++i) path.LineTo(points[i]);
  return path.Fitted();
}

// Starts at the top centre, crosses the middle to the bottom and comes back up to the start. With
// leftFirst, t = 45 degrees gives about (0.2, 0.85), the left side of the upper loop; the lower
// loop then begins on the right.
std::vector<glm::vec2> FigureEight(bool leftFirst) {
  std::vector<glm::vec2> points;
  for (int i = 0; i <= 400; ++i) {
    const float t = 6.2831853f * i / 400.0f;
    const float side = leftFirst ? -1.0f : 1.0f;
    points.push_back({0.5f + side * 0.3f * std::sin(2 * t), 0.5f + 0.5f * std::cos(t)});
  }
  PathBuilder path(points.front());
  for (size_t i = 1; i < points.size(); ++i) path.LineTo(points[i]);
  return path.Fitted();
}

std::vector<glm::vec2> TriangleFrom(int corner, bool clockwise) {
  const glm::vec2 corners[] = {{0.5f, 1.0f}, {0.0f, 0.1f}, {1.0f, 0.1f}};  // top, left, right (counter-clockwise)
  // Two steps forward modulo 3 are one step back. Clockwise from corner 1 visits 0, 2 and 1, that
  // is top, right and left again, so the third line closes the triangle.
  const int step = clockwise ? 2 : 1;
  PathBuilder path(corners[corner]);
  for (int i = 1; i <= 3; ++i) path.LineTo(corners[(corner + step * i) % 3]);
  return path.Fitted();
}

}  // namespace

// The names are what gesturedancebot looks its gestures up by, and it draws the first variant, so
// both names and variant order matter to it. The trailing true stands on the variants whose path
// ends where it began.
std::vector<Shape> GestureShapes() {
  const glm::vec2 round(0.5f, 0.5f);
  return {
      {"O",
       {{"top, counter-clockwise", Loop(round, 90, false), true},
        {"top, clockwise", Loop(round, 90, true), true},
        {"left, counter-clockwise", Loop({0.5f, 0.42f}, 180, false), true},
        {"right, clockwise", Loop({0.5f, 0.42f}, 0, true), true}}},
      {"LIGHTNING",
       {{"bolt", Polyline({{0.65f, 1.0f}, {0.15f, 0.45f}, {0.75f, 0.55f}, {0.3f, 0.0f}})},
        {"flat bolt", Polyline({{0.7f, 1.0f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.3f, 0.0f}})}}},
      {"CHECK",
       {{"short arm", Polyline({{0.05f, 0.35f}, {0.3f, 0.0f}, {1.0f, 1.0f}})},
        {"long arm", Polyline({{0.0f, 0.6f}, {0.35f, 0.0f}, {1.0f, 1.0f}})}}},
      {"PIGTAIL", {{"left to right", Pigtail()}, {"right to left", Mirrored(Pigtail())}}},
      {"ZIGZAG",
       {{"four, up first", Polyline({{0, 0}, {0.25f, 0.5f}, {0.5f, 0}, {0.75f, 0.5f}, {1, 0}})},
        {"four, down first", Polyline({{0, 0.5f}, {0.25f, 0}, {0.5f, 0.5f}, {0.75f, 0}, {1, 0.5f}})},
        {"five, up first", Polyline({{0, 0}, {0.2f, 0.45f}, {0.4f, 0}, {0.6f, 0.45f}, {0.8f, 0}, {1, 0.45f}})}}},
      {"TRIANGLE",
       {{"top, counter-clockwise", TriangleFrom(0, false), true},
        {"top, clockwise", TriangleFrom(0, true), true},
        {"left, counter-clockwise", TriangleFrom(1, false), true},
        {"left, clockwise", TriangleFrom(1, true), true},
        {"right, counter-clockwise", TriangleFrom(2, false), true},
        {"right, clockwise", TriangleFrom(2, true), true}}},
  };
}

// An arc whose end angle is below its start runs clockwise, as in the top of "2" from 170 to -35.
// Angles may pass 360 to keep the direction: the loop of "6" goes from 180 to 520, or 340 degrees
// counter-clockwise. In "3" the upper arc ends at (0.45, 0.5) and the lower one starts at (0.45,
// 0.54), so Arc joins them with a short line.
std::vector<Shape> DigitShapes() {
  const glm::vec2 oval(0.33f, 0.5f);
  return {
      {"0", {{"top, counter-clockwise", Loop(oval, 90, false), true}, {"top, clockwise", Loop(oval, 90, true), true}}},
      {"1",
       {{"plain", Polyline({{0.5f, 1.0f}, {0.5f, 0.0f}})},
        {"flag", Polyline({{0.25f, 0.75f}, {0.55f, 1.0f}, {0.55f, 0.0f}})}}},
      {"2",
       {{"round top", PathBuilder({0.1f, 0.72f})
                          .Arc({0.5f, 0.72f}, {0.4f, 0.28f}, 170, -35)
                          .LineTo({0.0f, 0.0f})
                          .LineTo({1.0f, 0.0f})
                          .Fitted()},
        {"hook top", PathBuilder({0.15f, 0.85f})
                         .Arc({0.5f, 0.75f}, {0.35f, 0.25f}, 150, -10)
                         .LineTo({0.05f, 0.0f})
                         .LineTo({0.95f, 0.05f})
                         .Fitted()}}},
      {"3",
       {{"round", PathBuilder({0.1f, 0.85f})
                      .Arc({0.45f, 0.75f}, {0.38f, 0.25f}, 155, -90)
                      .Arc({0.45f, 0.27f}, {0.45f, 0.27f}, 90, -155)
                      .Fitted()}}},
      {"4",
       {{"stem first", Polyline({{0.7f, 0.0f}, {0.7f, 1.0f}, {0.0f, 0.35f}, {1.0f, 0.35f}})},
        {"open, stem last", Polyline({{0.1f, 1.0f}, {0.05f, 0.4f}, {0.85f, 0.4f}, {0.75f, 1.0f}, {0.7f, 0.0f}})}}},
      {"5",
       {{"bar first", PathBuilder({0.9f, 1.0f})
                          .LineTo({0.15f, 1.0f})
                          .LineTo({0.1f, 0.55f})
                          .Arc({0.45f, 0.3f}, {0.45f, 0.3f}, 140, -140)
                          .Fitted()}}},
      {"6",
       {{"loop at the bottom", PathBuilder({0.85f, 0.95f})
                                   .Arc({0.55f, 0.4f}, {0.45f, 0.6f}, 60, 180)
                                   .Arc({0.45f, 0.35f}, {0.35f, 0.35f}, 180, 520)
                                   .Fitted()}}},
      {"7",
       {{"plain", Polyline({{0.0f, 1.0f}, {1.0f, 1.0f}, {0.35f, 0.0f}})},
        {"serif", Polyline({{0.0f, 0.8f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.35f, 0.0f}})}}},
      {"8", {{"left first", FigureEight(true), true}, {"right first", FigureEight(false), true}}},
      {"9",
       {{"loop from the right",
         PathBuilder({0.88f, 0.72f}).Arc({0.5f, 0.72f}, {0.38f, 0.28f}, 0, 360).LineTo({0.85f, 0.0f}).Fitted()},
        {"loop from the top",
         PathBuilder({0.7f, 0.97f}).Arc({0.5f, 0.72f}, {0.38f, 0.28f}, 60, 370).LineTo({0.82f, 0.0f}).Fitted()}}},
  };
}

}  // namespace gesturegen
