/*
 * Turns a polyline into a triangle strip in three steps: points closer together than a tiny
 * distance are dropped, each remaining segment gets a unit sideways direction, and each point is
 * then widened into two vertices along the mean of its neighbouring sides. Baking runs the same
 * path into a temporary buffer and copies that to the mesh.
 */
#include "engine/render/polyline.h"

#include <algorithm>

#include "engine/render/mesh.h"

namespace engine {
namespace {

constexpr float kMinSegment = 1e-6f;
constexpr float kMinMitreCos = 0.5f;  // mitres grow to 1 / 0.5 = 2 half widths

// The points with consecutive duplicates removed, closed when looping.
std::vector<Vec3> DistinctPoints(const PolylineDraw& line) {
  std::vector<Vec3> points;
  for (const Vec3& p : line.positions)
    if (points.empty() || glm::length(p - points.back()) > kMinSegment) points.push_back(p);
  if (line.loop && points.size() > 2 && glm::length(points.front() - points.back()) > kMinSegment)
    points.push_back(points.front());
  return points;
}

// Unit sideways direction of each segment.
std::vector<Vec3> SegmentSides(const std::vector<Vec3>& points, Vec3 facing) {
  std::vector<Vec3> sides;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 side = glm::cross(facing, points[i + 1] - points[i]);
    const float length = glm::length(side);
    // A segment running along the view direction has no sideways direction, so it borrows the
    // previous one, or +Y at the start.
    sides.push_back(length > kMinSegment ? side / length : (sides.empty() ? Vec3(0, 1, 0) : sides.back()));
  }
  return sides;
}

}  // namespace

void AppendPolylineStrip(const PolylineDraw& line, GeometryBuffer& out, Vec3 facing) {
  const std::vector<Vec3> points = DistinctPoints(line);
  if (points.size() < 2) return;
  const std::vector<Vec3> sides = SegmentSides(points, glm::normalize(facing));
  // A closed loop of three corners has four points, the first one repeated; fewer cannot form a
  // ring and get plain ends.
  const bool closed = line.loop && points.size() > 3;

  std::vector<float> distance(points.size(), 0.f);
  for (size_t i = 1; i < points.size(); ++i) distance[i] = distance[i - 1] + glm::length(points[i] - points[i - 1]);
  const float total = distance.back();

  const uint32_t first = out.VertexCount();
  const size_t last = points.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    // The joint's side is the mean of its two segments' (the closing point
    // of a loop joins the last segment to the first).
    const Vec3 before = i > 0 ? sides[i - 1] : (closed ? sides.back() : sides.front());
    const Vec3 after = i < last ? sides[i] : (closed ? sides.front() : sides.back());
    Vec3 side = before + after;
    // Opposite sides cancel where the line doubles back; the next segment's side is used then.
    side = glm::length(side) > kMinSegment ? glm::normalize(side) : after;
    // A 90 degree turn gives 1 / cos 45 = 1.41; a turn of 120 degrees reaches the limit of 2.
    const float mitre = 1.f / std::max(glm::dot(side, after), kMinMitreCos);

    const float t = total > 0 ? distance[i] / total : 0.f;
    const float halfWidth = glm::mix(line.startWidth, line.endWidth, t) * 0.5f * mitre;
    const Vec4 color = Color::Lerp(line.startColor, line.endColor, t).ToVec4();
    out.AddVertex(points[i] + side * halfWidth, {t, 0}, color);
    out.AddVertex(points[i] - side * halfWidth, {t, 1}, color);
  }
  for (uint32_t i = 0; i < last; ++i) {
    const uint32_t a = first + 2 * i;
    out.indices.insert(out.indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
  }
}

void BakePolylineMesh(const PolylineDraw& line, Mesh& mesh, Vec3 facing) {
  GeometryBuffer strip;
  AppendPolylineStrip(line, strip, facing);
  strip.CopyTo(mesh);
}

}  // namespace engine
