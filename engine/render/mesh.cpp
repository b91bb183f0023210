/*
 * Holds the vertex arrays, triangle indices and bounds of a mesh. The setters and Clear take a new
 * content version, which tells users of the mesh that it changed; the bounds follow only when
 * RecalculateBounds is called.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cassert>

namespace engine {

void Mesh::SetVertices(std::vector<Vec3> vertices) {
  vertices_ = std::move(vertices);
  version_ = NextContentVersion();
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
  normals_ = std::move(normals);
  version_ = NextContentVersion();
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
  uvs_ = std::move(uvs);
  version_ = NextContentVersion();
}

void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  version_ = NextContentVersion();
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles) {
  assert(triangles.size() % 3 == 0);
  // Checks against the vertices held now, so a later, shorter vertex array can leave indices out
  // of range.
  assert(std::all_of(triangles.begin(), triangles.end(), [this](uint32_t i) { return i < vertices_.size(); }));
  triangles_ = std::move(triangles);
  version_ = NextContentVersion();
}

void Mesh::Clear() {
  triangles_.clear();
  vertices_.clear();
  normals_.clear();
  uvs_.clear();
  colors_.clear();
  version_ = NextContentVersion();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from a real vertex, not zero, keeps the origin out of the box.
  Vec3 lo = vertices_[0], hi = vertices_[0];
  for (const Vec3& v : vertices_) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  // Corners at x 2 and 6 give centre 4 and half size 2.
  bounds_ = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

Mesh Mesh::Quad(float width, float height) {
  const float x = width / 2, y = height / 2;
  Mesh quad;
  // Corners run bottom left, top left, top right, bottom right; the texture coordinates follow the
  // same order.
  quad.SetVertices({{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}});
  quad.SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  quad.SetNormals(std::vector<Vec3>(4, Vec3(0, 0, -1)));
  quad.SetTriangles({0, 1, 2, 0, 2, 3});  // clockwise seen from −z
  quad.RecalculateBounds();
  quad.name = "Quad";
  return quad;
}

}  // namespace engine
