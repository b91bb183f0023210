#pragma once
// A triangle mesh: terrain, nails, touch zones. Static mesh colliders (no
// Rigidbody above them) collide with their triangles, from both sides, and
// their ray hits carry the texture coordinate at the hit. On a body, or
// with `convex` set, the mesh collides as its convex hull.
#include <memory>

#include "engine/physics3d/collider.h"
#include "engine/render/mesh.h"

namespace engine {

struct MeshShapeData;

class MeshCollider final : public Collider {
 public:
  MeshCollider();
  ~MeshCollider() override;

  // The mesh (vertices, triangles, UVs); rebuilt when it changes (Mesh::Version).
  std::shared_ptr<Mesh> sharedMesh;
  bool convex = false;

  // The texture coordinate at `point` (in the mesh's own, unscaled space)
  // on triangle `triangle` (the mesh's triangle list / 3), interpolated by
  // the point's barycentric coordinates, which `barycentric` receives.
  // (0, 0) when the mesh has no UVs or has changed since the shape was built.
  Vec2 TextureCoordAt(int triangle, const Vec3& point, Vec3* barycentric = nullptr) const;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale, bool onBody) override;
  bool ShapeSettingsChanged() const override;
  void RememberShapeSettings() override;

 private:
  std::unique_ptr<MeshShapeData> data_;  // the scaled triangles Bullet reads
  std::shared_ptr<Mesh> builtMesh_;
  uint64_t builtVersion_ = 0;
  bool builtConvexSetting_ = false;
};

}  // namespace engine
