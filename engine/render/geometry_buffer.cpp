/*
 * Builds triangle geometry in parallel arrays of positions, UVs and colours plus an index list,
 * and hands the result to a Mesh. The shape builders note the vertex count first, append their
 * vertices, then append indices that start from that count, so many shapes can share one buffer.
 */
#include "engine/render/geometry_buffer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/mesh.h"

namespace engine {

void GeometryBuffer::AddVertex(const Vec3& position, const Vec2& uv, const Vec4& color) {
  positions.push_back(position);
  uvs.push_back(uv);
  colors.push_back(color);
}

void GeometryBuffer::AddQuad(uint32_t first) {
  // Both triangles share the diagonal from the first to the third corner: first = 4 gives 4, 5, 6
  // and 4, 6, 7.
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void GeometryBuffer::AddRect(const Rect& rect, const Rect& uvRect, const Vec4& color, const Mat4& model) {
  const uint32_t first = VertexCount();
  const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
  const float u0 = uvRect.x, v0 = uvRect.y, u1 = uvRect.x + uvRect.width, v1 = uvRect.y + uvRect.height;
  AddVertex(Vec3(model * Vec4(x0, y0, 0, 1)), {u0, v0}, color);
  AddVertex(Vec3(model * Vec4(x1, y0, 0, 1)), {u1, v0}, color);
  AddVertex(Vec3(model * Vec4(x1, y1, 0, 1)), {u1, v1}, color);
  AddVertex(Vec3(model * Vec4(x0, y1, 0, 1)), {u0, v1}, color);
  AddQuad(first);
}

// The point where the hand at `radians` meets the edge of the square
// [−1, 1]², as a multiple of the rectangle's half sizes.
static Vec2 SquareEdge(float radians) {
  // Dividing by the larger component puts that one on ±1: 45° gives the corner (1, 1), 90° gives
  // (0, 1).
  const Vec2 d(std::cos(radians), std::sin(radians));
  return d / std::max(std::abs(d.x), std::abs(d.y));
}

void GeometryBuffer::AddRadialFan(const Rect& rect, const Rect& uvRect, const Vec4& color, float amount,
                                  float startDegrees, bool clockwise) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return;
  // Angles grow counter-clockwise, so a clockwise sweep is negative: a quarter turn from 90° ends
  // at 0°.
  const float start = glm::radians(startDegrees), sweep = amount * 2 * glm::pi<float>() * (clockwise ? -1 : 1);
  // The hand's angles: the start, every corner it passes (odd multiples of
  // 45°), the end; between two of them the edge is straight.
  std::vector<float> angles{start};
  const float quarter = glm::half_pi<float>(), firstCorner = glm::quarter_pi<float>();
  const float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
  std::vector<float> corners;
  // Starts at the first corner at or after `lo`: 0° to 180° yields 45° and 135°. A corner that
  // coincides with either end is left out, since the ends are in the list already.
  for (float a = firstCorner + quarter * std::ceil((lo - firstCorner) / quarter); a < hi; a += quarter)
    if (a > lo) corners.push_back(a);
  // Collected in ascending order, but a clockwise hand meets them in descending order.
  if (clockwise) std::reverse(corners.begin(), corners.end());
  angles.insert(angles.end(), corners.begin(), corners.end());
  angles.push_back(start + sweep);

  const Vec2 half(rect.width / 2, rect.height / 2), centre(rect.x + half.x, rect.y + half.y);
  const auto addPoint = [&](Vec2 unit) {  // unit: −1 … 1 across the rectangle
    const Vec2 uv(uvRect.x + uvRect.width * (unit.x + 1) / 2, uvRect.y + uvRect.height * (unit.y + 1) / 2);
    AddVertex(Vec3(centre + unit * half, 0), uv, color);
  };
  const uint32_t hub = VertexCount();
  addPoint(Vec2(0));
  for (float a : angles) addPoint(SquareEdge(a));
  // The hub comes first and the edge points follow it, so n angles give n − 1 triangles.
  for (uint32_t i = 1; i < angles.size(); ++i) indices.insert(indices.end(), {hub, hub + i, hub + i + 1});
}

void GeometryBuffer::Clear() {
  positions.clear();
  uvs.clear();
  colors.clear();
  indices.clear();
}

void GeometryBuffer::CopyTo(Mesh& mesh) const {
  mesh.Clear();
  mesh.SetVertices(positions);
  mesh.SetUvs(uvs);
  std::vector<Color> meshColors;
  meshColors.reserve(colors.size());
  for (const Vec4& c : colors) meshColors.push_back({c.x, c.y, c.z, c.w});
  mesh.SetColors(std::move(meshColors));
  mesh.SetNormals(std::vector<Vec3>(positions.size(), Vec3(0, 0, -1)));
  mesh.SetTriangles(indices);
  mesh.RecalculateBounds();
}

}  // namespace engine
