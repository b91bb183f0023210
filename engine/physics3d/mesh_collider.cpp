/*
 * Builds Bullet shapes from a shared mesh and maps a point on a triangle back to a texture
 * coordinate. CreateShape yields either a convex hull or a triangle shape that reads arrays kept
 * in `data_`. RememberShapeSettings records the mesh and version behind the shape;
 * ShapeSettingsChanged compares with them to ask for a rebuild, and TextureCoordAt to reject a
 * triangle index that may be stale.
 */
#include "engine/physics3d/mesh_collider.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics3d/bullet_math.h"

namespace engine {

// The triangles Bullet reads in place: they live as long as the shape.
struct MeshShapeData {
  std::vector<btScalar> vertices;  // x, y, z per vertex, scaled
  std::vector<int> indices;        // three per triangle
  std::unique_ptr<btTriangleIndexVertexArray> arrays;
};

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

bool MeshCollider::ShapeSettingsChanged() const {
  return sharedMesh != builtMesh_ || (sharedMesh && sharedMesh->Version() != builtVersion_) ||
         convex != builtConvexSetting_;
}

void MeshCollider::RememberShapeSettings() {
  builtMesh_ = sharedMesh;
  builtVersion_ = sharedMesh ? sharedMesh->Version() : 0;
  builtConvexSetting_ = convex;
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vec3& scale, bool onBody) {
  // Frees the arrays a previous triangle shape reads, so that shape must be gone by now;
  // PhysicsWorld::BuildShape resets it first.
  data_.reset();
  if (!sharedMesh || sharedMesh->Triangles().empty()) return nullptr;
  auto data = std::make_unique<MeshShapeData>();
  for (const Vec3& v : sharedMesh->Vertices())
    for (int i = 0; i < 3; ++i) data->vertices.push_back(v[i] * scale[i]);
  const int vertexCount = static_cast<int>(sharedMesh->VertexCount());
  if (convex || onBody) {
    if (!convex)
      LogWarning("MeshCollider on \"" + gameObject().name + "\": on a moving body a mesh collides as its convex hull");
    // The hull copies the points, so `data` may die on return and `data_` stays null.
    return std::make_unique<btConvexHullShape>(data->vertices.data(), vertexCount, 3 * sizeof(btScalar));
  }
  data->indices.assign(sharedMesh->Triangles().begin(), sharedMesh->Triangles().end());
  data->arrays = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(data->indices.size() / 3),
                                                              data->indices.data(), 3 * sizeof(int), vertexCount,
                                                              data->vertices.data(), 3 * sizeof(btScalar));
  auto shape = std::make_unique<btBvhTriangleMeshShape>(data->arrays.get(), /*useQuantizedAabbCompression=*/true);
  // The shape keeps a raw pointer to these arrays; moving the unique_ptr leaves their addresses
  // unchanged.
  data_ = std::move(data);
  return shape;
}

Vec2 MeshCollider::TextureCoordAt(int triangle, const Vec3& point, Vec3* barycentric) const {
  if (barycentric) *barycentric = Vec3(0);
  if (!sharedMesh || sharedMesh != builtMesh_ || sharedMesh->Version() != builtVersion_) return Vec2(0);
  const auto triangles = sharedMesh->Triangles();
  // The sign test must precede the cast to size_t. With 4 triangles (12 indices), triangle 3
  // passes (11) and triangle 4 fails (14).
  if (triangle < 0 || static_cast<size_t>(triangle) * 3 + 2 >= triangles.size()) return Vec2(0);
  const uint32_t i0 = triangles[triangle * 3], i1 = triangles[triangle * 3 + 1], i2 = triangles[triangle * 3 + 2];
  // Barycentric coordinates of the point projected onto the triangle's
  // plane, in double precision: the hit lies on the plane up to rounding.
  const auto vertices = sharedMesh->Vertices();
  const glm::dvec3 a(vertices[i0]), ab = glm::dvec3(vertices[i1]) - a, ac = glm::dvec3(vertices[i2]) - a;
  const glm::dvec3 ap = glm::dvec3(point) - a;
  const double d00 = glm::dot(ab, ab), d01 = glm::dot(ab, ac), d11 = glm::dot(ac, ac);
  const double d20 = glm::dot(ap, ab), d21 = glm::dot(ap, ac);
  // Four times the squared area of the triangle; zero means a degenerate one, which has no unique
  // weights.
  const double denominator = d00 * d11 - d01 * d01;
  if (denominator == 0) return Vec2(0);
  const double v = (d11 * d20 - d01 * d21) / denominator;
  const double w = (d00 * d21 - d01 * d20) / denominator;
  // The weights sum to 1: v = 0.25 and w = 0.25 leave 0.5 for the first vertex. A point outside
  // the triangle gets a negative weight.
  const Vec3 weights(static_cast<float>(1 - v - w), static_cast<float>(v), static_cast<float>(w));
  if (barycentric) *barycentric = weights;
  const auto uvs = sharedMesh->Uvs();
  // `barycentric` is already filled here, so a mesh without UVs still reports the weights.
  if (uvs.size() != sharedMesh->VertexCount()) return Vec2(0);
  return uvs[i0] * weights.x + uvs[i1] * weights.y + uvs[i2] * weights.z;
}

}  // namespace engine
