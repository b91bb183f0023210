#include "recognition/gesture/StrokePreparation.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace Lumetta {

// The plain preparation: each step on its own, in the order the steps are
// given, every sum added point by point. It is what every template and any
// stroke the fast preparation declines go through, and what the fast one is
// measured against.

namespace {

float PathLength(std::span<const glm::vec2> points) {
  float length = 0.0f;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

glm::vec2 Centroid(std::span<const glm::vec2> points) {
  glm::vec2 sum(0.0f);
  for (const glm::vec2& p : points) sum += p;
  return sum / static_cast<float>(points.size());
}

// Points `interval` apart along the path, starting with the first point. The
// count is capped: when the points are so close that a step rounds to
// nothing, the walk would otherwise never advance.
void Resample(std::span<const glm::vec2> points, size_t count, std::vector<glm::vec2>& out) {
  const float interval = PathLength(points) / static_cast<float>(count - 1);
  out.assign(1, points.front());
  glm::vec2 previous = points.front();
  float walked = 0.0f;
  for (size_t i = 0; i < points.size(); ++i) {
    const glm::vec2& current = points[i];
    float step = i == 0 ? 0.0f : glm::distance(points[i - 1], current);
    while (out.size() < count && walked + step >= interval) {
      previous += (current - previous) * ((interval - walked) / step);
      out.push_back(previous);
      walked = 0.0f;
      step = glm::distance(previous, current);
    }
    walked += step;
    previous = current;
  }
  // Rounding can leave the last point short of the target count.
  if (out.size() < count) out.push_back(points.back());
}

void RotateAbout(std::span<glm::vec2> points, const glm::vec2& center, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  for (glm::vec2& p : points) {
    const glm::vec2 d = p - center;
    p = {center.x + d.x * c - d.y * s, center.y + d.x * s + d.y * c};
  }
}

// Each axis times its extent / referenceSize: the proportions are
// exaggerated on purpose (a flat stroke stays flat).
void ScaleByExtent(std::span<glm::vec2> points, float referenceSize) {
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (const glm::vec2& p : points) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  const glm::vec2 factor = (high - low) / referenceSize;
  for (glm::vec2& p : points) p *= factor;
}

void UnitVector(std::span<const glm::vec2> points, std::vector<float>& vector) {
  vector.clear();
  float sumOfSquares = 0.0f;
  for (const glm::vec2& p : points) {
    vector.push_back(p.x);
    vector.push_back(p.y);
    sumOfSquares += p.x * p.x + p.y * p.y;
  }
  const float length = std::sqrt(sumOfSquares);
  for (float& v : vector) v /= length;
}

}  // namespace

PreparedStroke PrepareStroke(std::span<const glm::vec2> points, int pointCount, float referenceSize) {
  PreparedStroke stroke;
  PrepareStrokeInto(points, pointCount, referenceSize, stroke);
  return stroke;
}

void PrepareStrokeInto(std::span<const glm::vec2> points, int pointCount, float referenceSize, PreparedStroke& stroke) {
  assert(!points.empty() && pointCount >= 2);
  Resample(points, static_cast<size_t>(pointCount), stroke.points);
  const glm::vec2 centroid = Centroid(stroke.points);
  stroke.angle = std::atan2(centroid.y - stroke.points.front().y, centroid.x - stroke.points.front().x);
  RotateAbout(stroke.points, centroid, -stroke.angle);
  ScaleByExtent(stroke.points, referenceSize);
  const glm::vec2 scaledCentroid = Centroid(stroke.points);
  for (glm::vec2& p : stroke.points) p -= scaledCentroid;
  UnitVector(stroke.points, stroke.vector);
}

float OptimalCosineDistance(std::span<const float> v1, std::span<const float> v2) {
  if (v1.size() != v2.size()) return std::numeric_limits<float>::quiet_NaN();
  float a = 0.0f;
  float b = 0.0f;
  for (size_t i = 0; i + 1 < v1.size(); i += 2) {
    a += v1[i] * v2[i] + v1[i + 1] * v2[i + 1];
    b += v1[i] * v2[i + 1] - v1[i + 1] * v2[i];
  }
  const float angle = std::atan(b / a);
  // Two equal unit vectors can give a cosine a rounding step above 1, whose
  // arc cosine would be NaN and lose the exact match.
  const float cosine = std::min(a * std::cos(angle) + b * std::sin(angle), 1.0f);
  return std::acos(cosine);
}

}  // namespace Lumetta
