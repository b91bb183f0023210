// A model made by the generator, loaded from its glTF file onto a mesh
// collider: a ray from the viewer through a point of its front face hits
// that point and carries the point's texture coordinate.
#include <fstream>
#include <iterator>

#include "engine/render/gltf_loader.h"
#include "physics3d_fixture.h"

using namespace engine;

namespace {

using GltfRaycastTest = Physics3DTest;

TEST_F(GltfRaycastTest, RayOntoAGeneratedTileReturnsTheTextureCoordinate) {
  std::ifstream in(DG_SOURCE_DIR "/content/Models/house.glb", std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  GltfLoadResult house = LoadGltf(bytes, "house.glb");
  ASSERT_TRUE(house.ok()) << house.error;
  std::shared_ptr<Mesh> tile;
  for (GltfMesh& m : house.meshes)
    if (m.name == "Tile") tile = std::make_shared<Mesh>(std::move(m.mesh));
  ASSERT_NE(tile, nullptr);

  GameObject* wall = Object("Wall", {0.5f, 1, 4});
  wall->transform().SetEulerAngles({-15, 25, 5});
  wall->transform().SetLocalScale({2, 1.5f, 1});
  wall->AddComponent<MeshCollider>()->sharedMesh = tile;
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
  }
}

}  // namespace
