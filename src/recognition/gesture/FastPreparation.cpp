#include "recognition/gesture/FastPreparation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "recognition/gesture/FloatLanes.h"

namespace Lumetta {

// The steps of the plain preparation, reordered for speed: the segment
// lengths and their running sum eight at a time, then every resampled point
// placed on its own segment by interpolation (no point waits on the one
// before, as in the plain walk), then the turn, the scaling and the
// normalisation eight points at a time with no trigonometry (the turn's
// cosine and sine are the start-to-centroid direction). The helpers are
// inlined into the one function that has a clone for processors with AVX2.

namespace {

constexpr size_t POINTS = TemplateRows::ROW_SIZE / 2;
constexpr size_t GROUPS = POINTS / LANE_COUNT;
static_assert(POINTS % LANE_COUNT == 0);
constexpr float EPSILON = std::numeric_limits<float>::epsilon();

// The prepared points, x and y apart, eight to a lane group.
struct Points {
  Lanes x[GROUPS];
  Lanes y[GROUPS];
};

// Lanes shifted up by `by`, zeros coming in: the steps of a running sum.
constexpr LaneIndices UP_1 = {8, 0, 1, 2, 3, 4, 5, 6};
constexpr LaneIndices UP_2 = {8, 8, 0, 1, 2, 3, 4, 5};
constexpr LaneIndices UP_4 = {8, 8, 8, 8, 0, 1, 2, 3};
constexpr LaneIndices LAST = {7, 7, 7, 7, 7, 7, 7, 7};

// The lengths of the eight segments ending at points i .. i + 7.
[[gnu::always_inline]] inline void SegmentLengths(const float* xy, size_t i, Lanes& lengths, Lanes& low, Lanes& high) {
  Lanes from0, from1, to0, to1;
  LoadLanes(from0, xy + 2 * i - 2);
  LoadLanes(from1, xy + 2 * i + 6);
  LoadLanes(to0, xy + 2 * i);
  LoadLanes(to1, xy + 2 * i + 8);
  KeepLower(low, to0);
  KeepLower(low, to1);
  KeepHigher(high, to0);
  KeepHigher(high, to1);
  const Lanes d0 = to0 - from0, d1 = to1 - from1;
  const Lanes squares0 = d0 * d0, squares1 = d1 * d1;
  constexpr LaneIndices EVEN = {0, 2, 4, 6, 8, 10, 12, 14};
  constexpr LaneIndices ODD = {1, 3, 5, 7, 9, 11, 13, 15};
  SquareRoots(lengths, __builtin_shuffle(squares0, squares1, EVEN) + __builtin_shuffle(squares0, squares1, ODD));
}

// along[i] = the path's length up to point i, and inverse[i] = 1 / (along[i]
// − along[i − 1]), the spans of the running sum itself, so that a point
// placed by them stays on its segment. Returns the largest |x| or |y| of any
// point. No square root waits on another, and the running sum moves eight
// segments a step.
[[gnu::always_inline]] inline float PathPositions(std::span<const glm::vec2> points, float* along, float* inverse) {
  const float* xy = &points.data()->x;
  const size_t n = points.size();
  const Lanes zero{};
  Lanes low = zero + xy[0], high = low, carried = zero;
  along[0] = 0.0f;
  size_t i = 1;
  for (; i + LANE_COUNT <= n; i += LANE_COUNT) {
    Lanes sum;
    SegmentLengths(xy, i, sum, low, high);
    sum += __builtin_shuffle(sum, zero, UP_1);
    sum += __builtin_shuffle(sum, zero, UP_2);
    sum += __builtin_shuffle(sum, zero, UP_4);
    sum += carried;
    StoreLanes(along + i, sum);
    carried = __builtin_shuffle(sum, LAST);
  }
  float magnitude = std::max({MaxOfLanes(high), -MinOfLanes(low), std::abs(xy[1])});
  for (; i < n; ++i) {
    along[i] = along[i - 1] + glm::distance(points[i - 1], points[i]);
    magnitude = std::max(magnitude, std::max(std::abs(points[i].x), std::abs(points[i].y)));
  }
  for (i = 1; i + LANE_COUNT <= n; i += LANE_COUNT) {
    Lanes to, from;
    LoadLanes(to, along + i);
    LoadLanes(from, along + i - 1);
    StoreLanes(inverse + i, 1.0f / (to - from));
  }
  for (; i < n; ++i) inverse[i] = 1.0f / (along[i] - along[i - 1]);
  return magnitude;
}

// The 64 points evenly spaced along the path: the first point, the points
// k L / 63 along (k = 1 .. 62), each interpolated on its own segment, and the
// last point.
[[gnu::always_inline]] inline void Resample(std::span<const glm::vec2> points, const float* along, const float* inverse,
                                            Points& out) {
  float* x = &out.x[0][0];
  float* y = &out.y[0][0];
  const float interval = along[points.size() - 1] / static_cast<float>(POINTS - 1);
  x[0] = points.front().x;
  y[0] = points.front().y;
  size_t segment = 1;
  for (size_t k = 1; k + 1 < POINTS; ++k) {
    const float at = interval * static_cast<float>(k);
    // The segment with along[segment − 1] < at <= along[segment]; at stays
    // below the path's length, so the search ends inside the path.
    while (along[segment] < at) ++segment;
    const float t = (at - along[segment - 1]) * inverse[segment];
    const glm::vec2 p = points[segment - 1] + (points[segment] - points[segment - 1]) * t;
    x[k] = p.x;
    y[k] = p.y;
  }
  x[POINTS - 1] = points.back().x;
  y[POINTS - 1] = points.back().y;
}

[[gnu::always_inline]] inline glm::vec2 Centroid(const Points& points) {
  Lanes x{}, y{};
  for (size_t g = 0; g < GROUPS; ++g) {
    x += points.x[g];
    y += points.y[g];
  }
  return glm::vec2(SumOfLanes(x), SumOfLanes(y)) / static_cast<float>(POINTS);
}

// Moves the centroid to the origin and turns the points by −angle, whose
// cosine and sine are `direction`; returns the extents of the turned points.
[[gnu::always_inline]] inline glm::vec2 CenterAndTurn(Points& points, const glm::vec2& centroid,
                                                      const glm::vec2& direction) {
  for (size_t g = 0; g < GROUPS; ++g) {
    const Lanes dx = points.x[g] - centroid.x, dy = points.y[g] - centroid.y;
    points.x[g] = dx * direction.x + dy * direction.y;
    points.y[g] = dy * direction.x - dx * direction.y;
  }
  Lanes lowX = points.x[0], highX = lowX, lowY = points.y[0], highY = lowY;
  for (size_t g = 1; g < GROUPS; ++g) {
    KeepLower(lowX, points.x[g]);
    KeepHigher(highX, points.x[g]);
    KeepLower(lowY, points.y[g]);
    KeepHigher(highY, points.y[g]);
  }
  return {MaxOfLanes(highX) - MinOfLanes(lowX), MaxOfLanes(highY) - MinOfLanes(lowY)};
}

// x0, y0, x1, y1, ... of the points with x times extent.x and y times
// extent.y, divided by their length. (The plain preparation divides both
// factors by the reference size first, which the division by the length
// cancels.)
[[gnu::always_inline]] inline void ScaleAndNormalise(Points& points, const glm::vec2& extent, float* vector) {
  Lanes sum{};
  for (size_t g = 0; g < GROUPS; ++g) {
    points.x[g] *= extent.x;
    points.y[g] *= extent.y;
    sum += points.x[g] * points.x[g] + points.y[g] * points.y[g];
  }
  const float scale = 1.0f / std::sqrt(SumOfLanes(sum));
  constexpr LaneIndices LOW = {0, 8, 1, 9, 2, 10, 3, 11};
  constexpr LaneIndices HIGH = {4, 12, 5, 13, 6, 14, 7, 15};
  for (size_t g = 0; g < GROUPS; ++g) {
    StoreLanes(vector + 2 * g * LANE_COUNT, __builtin_shuffle(points.x[g], points.y[g], LOW) * scale);
    StoreLanes(vector + (2 * g + 1) * LANE_COUNT, __builtin_shuffle(points.x[g], points.y[g], HIGH) * scale);
  }
}

// How far the walk of the plain preparation may drift: each of its steps (one
// per input point and one per resampled point) rounds its position by a few
// float steps of the coordinates and of the path, at most 4 ε (M + L) with M
// the largest coordinate and L the path's length. The fast preparation takes
// a stroke only while that drift stays under a quarter of the resampling
// interval L / 63, so both make the same 64 points in the same order.
bool WalkStaysOnTrack(size_t pointCount, float magnitude, float length) {
  const float drift = 4 * EPSILON * static_cast<float>(pointCount + POINTS) * (magnitude + length);
  return drift < length / (4 * static_cast<float>(POINTS - 1));
}

// The lengths the float steps can represent with room to spare, and where the
// plain preparation's squares (of extents² / 256) neither underflow nor
// overflow: world units and pixels alike.
constexpr float SHORTEST = 1.0f / 65536.0f;
constexpr float LONGEST = 65536.0f;

// A bound on |fast vector − plain vector| (both unit vectors). The plain
// walk's n + 64 steps each round its position by a float step of the
// coordinates (ε M) and its walked distance by one of the interval; the sum
// of the segment lengths rounds by steps of the path's length, spread over
// all the points: ε (n + 64) (M + L / 8) for the drift of a point. Turning
// the points to the start's direction multiplies that by about 1 / r, r the
// distance from the start to the centroid (the turn's lever), and the
// scaling and the division by the length keep that proportion. The factor is
// measured: on 22,000 strokes (the held-out strokes of both shipped sets and
// their reversals; those moved 100 units off the origin, 300 and 0.001 times
// their size, 8 and 40 times as many points, drawn back on themselves so that
// they start near the centroid; spirals out of their centre) |fast − plain|
// stayed below 0.087 ε (n + 64) (M + L / 8) / r (the worst of each kind
// between 0.047 and 0.087, spirals far below); the bound takes ten times the
// worst.
float VectorError(size_t pointCount, float magnitude, float length, float reach) {
  constexpr float MEASURED_WORST = 0.09f;
  constexpr float SAFETY = 10.0f;
  return SAFETY * MEASURED_WORST * EPSILON * static_cast<float>(pointCount + POINTS) * (magnitude + length / 8) / reach;
}

}  // namespace

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
bool PrepareStrokeFast(std::span<const glm::vec2> points, FastPreparedStroke& out) {
  const size_t n = points.size();
  if (n < 2) return false;
  thread_local std::vector<float> along, inverse;  // grow once per thread
  if (along.size() < n) {
    along.resize(n);
    inverse.resize(n);
  }
  const float magnitude = PathPositions(points, along.data(), inverse.data());
  const float length = along[n - 1];
  if (!(length >= SHORTEST && length <= LONGEST) || !WalkStaysOnTrack(n, magnitude, length)) return false;
  Points resampled;
  Resample(points, along.data(), inverse.data(), resampled);
  const glm::vec2 centroid = Centroid(resampled);
  const glm::vec2 toCentroid = centroid - points.front();
  const float reach = glm::length(toCentroid);
  if (!(reach > 0.0f)) return false;
  out.angle = std::atan2(toCentroid.y, toCentroid.x);
  out.vectorError = VectorError(n, magnitude, length, reach);
  // The angle is as far from the plain one as the vector (both follow the
  // start-to-centroid direction): within that of ±π, the plain one may lie
  // on the other side and differ by a full turn.
  if (std::numbers::pi_v<float> - std::abs(out.angle) <= out.vectorError) return false;
  const glm::vec2 extent = CenterAndTurn(resampled, centroid, toCentroid / reach);
  ScaleAndNormalise(resampled, extent, out.vector.data());
  return true;
}

}  // namespace Lumetta
