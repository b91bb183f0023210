#include "engine/render/geometry_buffer.h"

#include "engine/render/mesh.h"

namespace engine {

void GeometryBuffer::AddVertex(const Vec3& position, const Vec2& uv, const Vec4& color) {
  positions.push_back(position);
  uvs.push_back(uv);
  colors.push_back(color);
}

void GeometryBuffer::AddQuad(uint32_t first) {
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
