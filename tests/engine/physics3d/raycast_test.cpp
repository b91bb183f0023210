// 3D ray casts: point, normal, distance, layer masks per collider, triggers,
// and the texture coordinate of mesh hits.
#include "engine/core/pointer_raycast.h"
#include "physics3d_fixture.h"

using namespace engine;

namespace {

using RaycastTest3D = Physics3DTest;

// A textured quad turned, stretched and moved: the texture coordinate at
// the hit is the one of the point on the quad that the ray meets.
TEST_F(RaycastTest3D, MeshHitCarriesTheTextureCoordinateAtTheHit) {
  auto quad = std::make_shared<Mesh>(Mesh::Quad(2, 1));  // x in [-1, 1], y in [-0.5, 0.5], UV 0 … 1
  GameObject* canvas = Object("Canvas", {1, 2, 5});
  canvas->transform().SetEulerAngles({10, 30, 5});
  canvas->transform().SetLocalScale({1.5f, 0.8f, 1});
  canvas->AddComponent<MeshCollider>()->sharedMesh = quad;
  engine_.Frame();

  const Vec2 uvs[] = {{0.5f, 0.5f}, {0.1f, 0.2f}, {0.93f, 0.71f}, {0.25f, 0.95f}, {0.6f, 0.03f}};
  for (const Vec2& uv : uvs) {
    const Vec3 local((uv.x - 0.5f) * 2, uv.y - 0.5f, 0);
    const Vec3 target = canvas->transform().TransformPoint(local);
    const Vec3 eye(-2, 3, -4);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(eye, target - eye, hit)) << uv.x << ", " << uv.y;
    EXPECT_EQ(hit.collider, canvas->GetComponent<Collider>());
    EXPECT_NEAR(hit.textureCoord.x, uv.x, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, uv.y, 1e-4f);
    EXPECT_NEAR(glm::distance(hit.point, target), 0, 1e-4f);
    EXPECT_NEAR(hit.distance, glm::distance(eye, target), 1e-4f);
    EXPECT_GE(hit.triangleIndex, 0);
    EXPECT_NEAR(hit.barycentricCoordinate.x + hit.barycentricCoordinate.y + hit.barycentricCoordinate.z, 1, 1e-5f);
    EXPECT_LT(glm::dot(hit.normal, target - eye), 0) << "the normal faces the ray";
  }
}

TEST_F(RaycastTest3D, PointNormalAndDistanceOnAPrimitive) {
  GameObject* block = Box("Block", {0, 0, 4}, {2, 2, 2});
  block->transform().SetEulerAngles({0, 45, 0});
  engine_.Frame();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  // An edge of the turned cube points at the origin: it is √2 nearer than the centre.
  EXPECT_NEAR(hit.distance, 4 - std::sqrt(2.0f), 1e-3f);
  EXPECT_NEAR(hit.point.z, hit.distance, 1e-5f);
  EXPECT_LT(hit.normal.z, 0);
  EXPECT_EQ(hit.triangleIndex, -1);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 2.0f)) << "beyond the distance";
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit)) << "behind the origin";
}

TEST_F(RaycastTest3D, LayerMasksAndTriggersChooseWhatIsHit) {
  Box("Near", {0, 0, 1}, {1, 1, 0.2f}, Layer("EndPoint"))->GetComponent<Collider>()->isTrigger = true;
  Box("Far", {0, 0, 2}, {1, 1, 0.2f}, Layer("Collider"));
  Box("Ignored", {0, 0, 0.5f}, {1, 1, 0.2f}, Layer("Ignore Raycast"));
  engine_.Frame();
  struct Case {
    uint32_t mask;
    QueryTriggerInteraction triggers;
    const char* expected;  // nullptr: no hit
  } cases[] = {
      {LayerMask::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "Near"},
      {LayerMask::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, "Far"},
      {LayerMask::GetMask("Collider"), QueryTriggerInteraction::UseGlobal, "Far"},
      {LayerMask::GetMask("EndPoint"), QueryTriggerInteraction::Collide, "Near"},
      {LayerMask::GetMask("EndPoint"), QueryTriggerInteraction::Ignore, nullptr},
      {LayerMask::kEverything, QueryTriggerInteraction::UseGlobal, "Ignored"},
      {LayerMask::GetMask("DeadZone"), QueryTriggerInteraction::UseGlobal, nullptr},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool found = Physics::Raycast({0, 0, -1}, {0, 0, 1}, hit, 10, c.mask, c.triggers);
    ASSERT_EQ(found, c.expected != nullptr) << c.mask;
    if (found) {
      EXPECT_EQ(hit.collider->gameObject().name, c.expected) << c.mask;
    }
  }
  Physics::SetQueriesHitTriggers(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, -1}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name, "Far");
}

// A hub with legs on the "Character" layer looks for the ground below on
// "Collider": its own legs, parts of its body, are not hit.
TEST_F(RaycastTest3D, MaskSkipsTheOtherLayerPartsOfABody) {
  Box("Ground", {0, -2, 0}, {10, 1, 10}, Layer("Collider"));
  GameObject* hub = Object("Hub", {0, 0, 0});
  auto* rb = hub->AddComponent<Rigidbody>();
  rb->isKinematic = true;
  GameObject* leg = Object("Leg", {0, -0.5f, 0}, Layer("Character"), &hub->transform());
  leg->AddComponent<CapsuleCollider>()->height = 1.2f;
  engine_.Frame();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, -1, 0}, hit, 10, LayerMask::GetMask("Collider")));
  EXPECT_EQ(hit.collider->gameObject().name, "Ground");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, -1, 0}, hit, 10, LayerMask::GetMask("Character")));
  EXPECT_EQ(hit.collider->gameObject().name, "Leg");
  EXPECT_EQ(hit.rigidbody, rb);
}

TEST_F(RaycastTest3D, PointerRayFindsTheNearestColliderAndItsPoint) {
  GameObject* zone = Box("TouchZone", {0, 0, 3}, {4, 4, 0.1f});
  zone->GetComponent<Collider>()->isTrigger = true;  // drawing areas are often triggers
  engine_.Frame();
  PointerHit hit;
  ASSERT_TRUE(RaycastPointer({0.5f, -0.5f, -10}, {0, 0, 1}, 100, LayerMask::kEverything, hit));
  EXPECT_EQ(hit.gameObject, zone);
  EXPECT_NEAR(hit.point.z, 2.95f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 0.5f, 1e-5f);
  EXPECT_FALSE(RaycastPointer({0.5f, -0.5f, -10}, {0, 0, 1}, 100, LayerMask::GetMask("UI"), hit));
}

}  // namespace
