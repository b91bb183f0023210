#include "input/MeshGenerator.h"

#include <glm/geometric.hpp>

namespace {

const engine::Vec3 kBack{0, 0, -1}, kForward{0, 0, 1}, kUp{0, 1, 0}, kDown{0, -1, 0};

// Zero for a zero vector (two equal points), so a degenerate segment gives an invisible quad.
engine::Vec3 SafeNormalize(const engine::Vec3& v) {
  const float len = glm::length(v);
  return len > 0 ? v / len : engine::Vec3(0);
}

// The four corner directions of a ring perpendicular to a segment, at 45°
// between the drawing plane and the depth axis: left-near, left-far, right-far, right-near.
struct Ring {
  engine::Vec3 C, D, E, F;
};

Ring RingFor(const engine::Vec3& from, const engine::Vec3& to) {
  const engine::Vec3 d = SafeNormalize(to - from);
  const engine::Vec3 right = SafeNormalize(glm::cross(kBack, d));
  const engine::Vec3 left = SafeNormalize(glm::cross(d, kBack));
  return {SafeNormalize(left + kBack), SafeNormalize(left + kForward), SafeNormalize(right + kForward),
          SafeNormalize(right + kBack)};
}

}  // namespace

void MeshGenerator::Generate3DLine(const std::vector<engine::Vec3>& points, std::shared_ptr<engine::Mesh>& mesh,
                                   float length) {
  if (!mesh) mesh = std::make_shared<engine::Mesh>();
  mesh->Clear();
  const size_t segments = points.size() < 2 ? 0 : points.size() - 1;
  std::vector<engine::Vec3> vertices, normals;
  std::vector<uint32_t> triangles;
  vertices.reserve(segments * 12);
  normals.reserve(segments * 12);
  triangles.reserve(segments * 18);
  const float h = length * 0.5f;
  for (size_t s = 0; s < segments; ++s) {
    const engine::Vec3& P = points[s];
    const engine::Vec3& Q = points[s + 1];
    const Ring a = RingFor(P, Q);
    const Ring b = s + 2 < points.size() ? RingFor(Q, points[s + 2]) : a;
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {P + a.D * h, Q + b.D * h, Q + b.C * h, P + a.C * h,    // left side
                                     P + a.C * h, Q + b.C * h, Q + b.F * h, P + a.F * h,    // near side
                                     P + a.F * h, Q + b.F * h, Q + b.E * h, P + a.E * h});  // right side
    for (const engine::Vec3& n : {kUp, kBack, kDown}) normals.insert(normals.end(), 4, n);
    for (uint32_t quad = 0; quad < 3; ++quad) {
      const uint32_t q = base + quad * 4;
      triangles.insert(triangles.end(), {q, q + 1, q + 2, q, q + 2, q + 3});
    }
  }
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  mesh->SetNormals(std::move(normals));
  mesh->RecalculateBounds();
}
