#include "recognition/gesture/StrokePreparation.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "recognition/gesture/FloatLanes.h"

namespace Lumetta {

// The steps run fused, a few passes over the points instead of one per step,
// but every value goes through the same float operations in the same order as
// the steps one after another: the prepared stroke is the same bit for bit.
// What bounds the time is the chain of the resampling walk (each new point
// starts from the one before: a division and a square root per point) and
// the in-order sums; the passes around them only have to stay out of its way.

namespace {

// The length of each segment (0 for the first point, which has none) and
// their sum. The square roots are independent of each other, so they
// overlap in the processor instead of waiting on the walk below.
float SegmentLengths(std::span<const glm::vec2> points, std::vector<float>& lengths) {
  lengths.resize(points.size());
  lengths[0] = 0.0f;
  for (size_t i = 1; i < points.size(); ++i) lengths[i] = glm::distance(points[i - 1], points[i]);
  float length = 0.0f;
  for (size_t i = 1; i < points.size(); ++i) length += lengths[i];
  return length;
}

// Points `interval` apart along the path, starting with the first point,
// into `out` (room for `count`); returns how many it wrote. The count is
// capped: when the points are so close that a step rounds to nothing, the
// walk would otherwise never advance. `sum` gets the points added up in
// order (the centroid's sum, at no cost beside the walk's chain).
size_t Resample(std::span<const glm::vec2> points, std::span<const float> lengths, float interval, size_t count,
                glm::vec2* out, glm::vec2& sum) {
  size_t written = 0;
  auto emit = [&](const glm::vec2& p) {
    out[written++] = p;
    sum += p;
  };
  emit(points.front());
  glm::vec2 previous = points.front();
  float walked = 0.0f;
  for (size_t i = 0; i < points.size(); ++i) {
    const glm::vec2 current = points[i];
    // Each point starts from the one before it: the segment's own length.
    float step = lengths[i];
    if (written < count && walked + step >= interval) {
      // The first new point is `interval` from the last one along the path;
      // the others in the segment start from the point just made, with
      // nothing walked (interval − 0 is interval).
      float along = interval - walked;
      do {
        previous += (current - previous) * (along / step);
        emit(previous);
        step = glm::distance(previous, current);
        along = interval;
      } while (written < count && step >= interval);
      // What is left of the segment, plus nothing walked: 0 + step is step
      // itself, a length being never −0.
      walked = step;
    } else {
      walked += step;
    }
    previous = current;
  }
  // Rounding can leave the last point short of the target count.
  if (written < count) emit(points.back());
  return written;
}

// Runs `group` on the points four at a time, as lanes x0, y0, ... x3, y3,
// and `single` on the points left over. Both must round alike.
template <typename Group, typename Single>
void InLaneGroups(std::span<glm::vec2> points, Group group, Single single) {
  static_assert(sizeof(glm::vec2) == 2 * sizeof(float));
  float* xy = &points.data()->x;
  size_t i = 0;
  for (Lanes p; i + LANE_COUNT <= 2 * points.size(); i += LANE_COUNT) {
    LoadLanes(p, xy + i);
    group(p);
    StoreLanes(xy + i, p);
  }
  for (glm::vec2& p : points.subspan(i / 2)) single(p);
}

// x and y swapped in each lane pair; and, from two lane groups, x from the
// first and y from the second.
constexpr LaneIndices SWAP_XY = {1, 0, 3, 2, 5, 4, 7, 6};
constexpr LaneIndices X_AND_Y = {0, 9, 2, 11, 4, 13, 6, 15};

// Rotates about `center` by `radians` and returns the bounding box's extents
// (high − low per axis) of the rotated points.
glm::vec2 RotateAbout(std::span<glm::vec2> points, const glm::vec2& center, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  Lanes centre;
  SetLanePairs(centre, center.x, center.y);
  // x' = (cx + dx c) − dy s and y' = (cy + dx s) + dy c, rounding as written:
  // the first product added, then the second (subtracting a product is
  // adding it negated).
  InLaneGroups(
      points,
      [&](Lanes& p) {
        const Lanes d = p - centre;
        const Lanes own = d * c;                                // dx c, dy c
        const Lanes other = __builtin_shuffle(d, SWAP_XY) * s;  // dy s, dx s
        p = (centre + __builtin_shuffle(own, other, X_AND_Y)) + __builtin_shuffle(-other, own, X_AND_Y);
      },
      [&](glm::vec2& p) {
        const glm::vec2 d = p - center;
        p = {center.x + d.x * c - d.y * s, center.y + d.x * s + d.y * c};
      });
  // In order: of equal extremes (0 and −0), the first one counts.
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (const glm::vec2& p : points) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return high - low;
}

// Each axis times `factor`; returns the scaled points' sum, added in order.
// The proportions are exaggerated on purpose (a flat stroke stays flat).
glm::vec2 Scale(std::span<glm::vec2> points, const glm::vec2& factor) {
  Lanes factors;
  SetLanePairs(factors, factor.x, factor.y);
  InLaneGroups(
      points, [&](Lanes& p) { p *= factors; }, [&](glm::vec2& p) { p *= factor; });
  glm::vec2 sum(0.0f);
  for (const glm::vec2& p : points) sum += p;
  return sum;
}

// Moves the points by −`center`, flattens them into `vector` and divides it
// by its length (the sum of squares added in order).
void CenterAndNormalise(std::span<glm::vec2> points, const glm::vec2& center, std::vector<float>& vector) {
  Lanes centre;
  SetLanePairs(centre, center.x, center.y);
  InLaneGroups(
      points, [&](Lanes& p) { p -= centre; }, [&](glm::vec2& p) { p -= center; });
  float sumOfSquares = 0.0f;
  for (const glm::vec2& p : points) sumOfSquares += p.x * p.x + p.y * p.y;
  const float length = std::sqrt(sumOfSquares);
  vector.assign(&points.data()->x, &points.data()->x + 2 * points.size());
  // Eight divisions at a time: each lane rounds as a division alone. The
  // length is never −0, so 0 + length is the length.
  const Lanes divisor = Lanes{} + length;
  size_t i = 0;
  for (Lanes v; i + LANE_COUNT <= vector.size(); i += LANE_COUNT) {
    LoadLanes(v, vector.data() + i);
    StoreLanes(vector.data() + i, v / divisor);
  }
  for (; i < vector.size(); ++i) vector[i] /= length;
}

}  // namespace

PreparedStroke PrepareStroke(std::span<const glm::vec2> points, int pointCount, float referenceSize) {
  PreparedStroke stroke;
  PrepareStrokeInto(points, pointCount, referenceSize, stroke);
  return stroke;
}

void PrepareStrokeInto(std::span<const glm::vec2> points, int pointCount, float referenceSize, PreparedStroke& stroke) {
  assert(!points.empty() && pointCount >= 2);
  thread_local std::vector<float> lengths;  // grows once per thread
  const size_t count = static_cast<size_t>(pointCount);
  const float interval = SegmentLengths(points, lengths) / static_cast<float>(count - 1);
  stroke.points.resize(count);
  glm::vec2 sum(0.0f);
  stroke.points.resize(Resample(points, lengths, interval, count, stroke.points.data(), sum));
  const std::span<glm::vec2> resampled(stroke.points);
  const float written = static_cast<float>(resampled.size());
  const glm::vec2 centroid = sum / written;
  stroke.angle = std::atan2(centroid.y - resampled.front().y, centroid.x - resampled.front().x);
  const glm::vec2 extent = RotateAbout(resampled, centroid, -stroke.angle);
  const glm::vec2 scaledCentroid = Scale(resampled, extent / referenceSize) / written;
  CenterAndNormalise(resampled, scaledCentroid, stroke.vector);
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
