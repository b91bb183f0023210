// A model made by the generator, named in a scene file as one node of its
// glTF file ({"$asset": "Models/house.glb#Tile"}) on a mesh collider: a ray
// from the viewer through a point of its front face hits that point and
// carries the point's texture coordinate.
#include "engine/core/assets.h"
#include "engine/physics3d/register_physics3d.h"
#include "engine/platform/data_paths.h"
#include "engine/render/render_assets.h"
#include "engine/scene/scene_file.h"
#include "physics3d_fixture.h"

using namespace engine;

namespace {

using GltfRaycastTest = Physics3DTest;

TEST_F(GltfRaycastTest, RayOntoAGeneratedTileReturnsTheTextureCoordinate) {
  SetPackageDataPath(DG_SOURCE_DIR "/content");
  RegisterRenderAssetLoaders();
  RegisterPhysics3DTypes();
  const ParsedFile file = ParseSceneText(R"({"objects": [
    {"name": "Wall", "position": [0.5, 1, 4], "rotation": [-15, 25, 5], "scale": [2, 1.5, 1], "components": [
      {"type": "engine.MeshCollider", "sharedMesh": {"$asset": "Models/house.glb#Tile"}}]}]})",
                                         "test.json");
  ASSERT_TRUE(file.error.empty()) << file.error;
  const BuildResult built = BuildObjects(file.root["objects"], file.path, engine_.activeScene(), nullptr);
  ASSERT_TRUE(built.ok()) << built.errors.front();
  GameObject* wall = built.roots[0];
  const auto* collider = wall->GetComponent<MeshCollider>();
  ASSERT_NE(collider->sharedMesh, nullptr);
  EXPECT_EQ(collider->sharedMesh->VertexCount(), 24u);
  engine_.Frame();

  const Vec2 uvs[] = {{0.5f, 0.5f}, {0.1f, 0.2f}, {0.93f, 0.71f}, {0.25f, 0.95f}, {0.6f, 0.03f}};
  const Vec3 eye(-1, 2, -3);
  for (const Vec2& uv : uvs) {
    // The front face: z = −0.05, u = x / 0.96 + 0.5, v = y / 0.96 + 0.5.
    const Vec3 target = wall->transform().TransformPoint({(uv.x - 0.5f) * 0.96f, (uv.y - 0.5f) * 0.96f, -0.05f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(eye, target - eye, hit)) << uv.x << ", " << uv.y;
    EXPECT_NEAR(hit.textureCoord.x, uv.x, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, uv.y, 1e-4f);
    EXPECT_NEAR(glm::distance(hit.point, target), 0, 1e-4f);
    EXPECT_EQ(hit.collider, collider);
  }
  ClearAssetCache();
}

}  // namespace
