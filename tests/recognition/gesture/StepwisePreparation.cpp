/*
 * Turns a raw stroke into evenly spaced points, an angle and a unit vector, with one plain loop
 * per step. PrepareStepwise fixes the order: resample, rotate about the centroid, scale, centre,
 * normalise, each step working on the result of the one before. Float rounding depends on the
 * order of operations, so even a regrouped sum here can change the last bits of the reference.
 */
#include "StepwisePreparation.h"

#include <cmath>
#include <limits>
#include <vector>

namespace gesture_test {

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

// Walks the path and drops a point every interval. For (0, 0) to (10, 0) with count 3 the interval
// is 5: the walk emits (5, 0), measures the remaining 5 from there, and emits (10, 0).
std::vector<glm::vec2> Resample(std::span<const glm::vec2> points, int count) {
  const size_t target = static_cast<size_t>(count);
  const float interval = PathLength(points) / static_cast<float>(count - 1);
  std::vector<glm::vec2> result{points.front()};
  glm::vec2 previous = points.front();
  float walked = 0.0f;
  for (size_t i = 0; i < points.size(); ++i) {
    const glm::vec2& current = points[i];
    float step = i == 0 ? 0.0f : glm::distance(points[i - 1], current);
    while (result.size() < target && walked + step >= interval) {
      previous += (current - previous) * ((interval - walked) / step);
      result.push_back(previous);
      walked = 0.0f;
      step = glm::distance(previous, current);
    }
    walked += step;
    previous = current;
  }
  // Rounding can leave the walk just short of the last interval; the stroke's end point then fills
  // the gap.
  if (result.size() < target) result.push_back(points.back());
  return result;
}

void RotateAbout(std::vector<glm::vec2>& points, const glm::vec2& center, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  for (glm::vec2& p : points) {
    const glm::vec2 d = p - center;
    p = {center.x + d.x * c - d.y * s, center.y + d.x * s + d.y * c};
  }
}

void ScaleByExtent(std::vector<glm::vec2>& points, float referenceSize) {
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (const glm::vec2& p : points) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  const glm::vec2 factor = (high - low) / referenceSize;
  for (glm::vec2& p : points) p *= factor;
}

std::vector<float> UnitVector(std::span<const glm::vec2> points) {
  std::vector<float> vector;
  float sumOfSquares = 0.0f;
  for (const glm::vec2& p : points) {
    vector.push_back(p.x);
    vector.push_back(p.y);
    sumOfSquares += p.x * p.x + p.y * p.y;
  }
  const float length = std::sqrt(sumOfSquares);
  for (float& v : vector) v /= length;
  return vector;
}

}  // namespace

// Needs at least one point, since the first is read directly, and a pointCount above 1, since the
// interval divides by pointCount - 1.
Lumetta::PreparedStroke PrepareStepwise(std::span<const glm::vec2> points, int pointCount, float referenceSize) {
  Lumetta::PreparedStroke stroke;
  stroke.points = Resample(points, pointCount);
  const glm::vec2 centroid = Centroid(stroke.points);
  stroke.angle = std::atan2(centroid.y - stroke.points.front().y, centroid.x - stroke.points.front().x);
  // Turning by the negative angle puts the centroid straight to the right of the first point,
  // whatever direction the stroke was drawn in.
  RotateAbout(stroke.points, centroid, -stroke.angle);
  ScaleByExtent(stroke.points, referenceSize);
  // Scaling multiplies coordinates about the origin, so it moves the centroid, and the one
  // computed above no longer fits.
  const glm::vec2 scaledCentroid = Centroid(stroke.points);
  for (glm::vec2& p : stroke.points) p -= scaledCentroid;
  stroke.vector = UnitVector(stroke.points);
  return stroke;
}

}  // namespace gesture_test
