// Ray casts, point queries, pointer rays and layer masks, and the layer
// matrix filtering contacts.
#include "engine/core/pointer_raycast.h"
#include "physics2d_fixture.h"

using namespace engine;

namespace {

using QueriesTest2D = Physics2DTest;

TEST_F(QueriesTest2D, RaycastReportsPointNormalDistanceAndCollider) {
  GameObject* wall = Box("Wall", {3, 0}, {1, 4});
  // The turn makes the hit face slanted, so a wrong normal or a hit on the unrotated box would
  // show.
  wall->transform().SetEulerAngles({0, 0, 45});
  engine_.Frame();
  const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});  // direction need not be unit
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, wall->GetComponent<Collider2D>());
  // The 1-wide box turned by 45°: its left face crosses y = 0 at 3 − 0.5·√2.
  EXPECT_NEAR(hit.point.x, 3 - 0.5f * std::sqrt(2.0f), 1e-4f);
  // The ray starts at x = 0 and runs along the x axis, so distance and point.x are both 3 - 0.707
  // = 2.293. The direction's length of 2 must not scale the distance.
  EXPECT_NEAR(hit.distance, hit.point.x, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(hit.normal.y, -std::sqrt(0.5f), 1e-4f);
  // The wall is met at 2.293, just past the limit of 2.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f)) << "beyond the distance";
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0})) << "behind the origin";
}

TEST_F(QueriesTest2D, LayerMasksChooseWhatRaysAndPointsFind) {
  const int collider = Layer("Collider"), endPoint = Layer("EndPoint");
  Box("Near", {1, 0}, {0.5f, 2}, endPoint);
  Box("Far", {2, 0}, {0.5f, 2}, collider);
  // Spans x from 0.4 to 0.6, closer to the ray's origin than Near (from 0.75) and Far (from 1.75).
  // Expecting "Near" in the first case therefore shows that the default mask leaves this layer
  // out.
  Box("Ignored", {0.5f, 0}, {0.2f, 2}, Layer("Ignore Raycast"));
  engine_.Frame();
  struct Case {
    uint32_t mask;
    const char* expected;  // nullptr: no hit
  } cases[] = {
      {LayerMask::kDefaultRaycastLayers, "Near"},
      {LayerMask::GetMask("Collider"), "Far"},
      {LayerMask::GetMask("EndPoint", "Collider"), "Near"},
      {LayerMask::GetMask("Ignore Raycast"), "Ignored"},
      {LayerMask::GetMask("DeadZone"), nullptr},
      {LayerMask::kNothing, nullptr},
  };
  for (const Case& c : cases) {
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, c.mask);
    if (!c.expected) {
      EXPECT_FALSE(hit) << c.mask;
      // A miss has no collider to read, so the name check below is skipped.
      continue;
    }
    ASSERT_TRUE(hit) << c.mask;
    EXPECT_EQ(hit.collider->gameObject().name, c.expected) << c.mask;
  }
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0.5f}, LayerMask::GetMask("Collider"))->gameObject().name, "Far");
  // The only EndPoint box ends at x = 1.25, so this mask finds nothing at x = 2 even though Far
  // covers the point.
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0.5f}, LayerMask::GetMask("EndPoint")), nullptr);
}

TEST_F(QueriesTest2D, TriggersAreHitUnlessQueriesSkipThem) {
  GameObject* zone = Box("Zone", {1, 0}, {0.5f, 2});
  zone->GetComponent<BoxCollider2D>()->isTrigger = true;
  Box("Wall", {2, 0}, {0.5f, 2});
  engine_.Frame();
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject().name, "Zone");
  Physics2D::SetQueriesHitTriggers(false);
  // The trigger still lies in front, at x = 0.75, but the ray now goes on to the wall behind it.
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject().name, "Wall");
}

TEST_F(QueriesTest2D, IgnoredLayerPairsDoNotCollide) {
  const int brush = Layer("canvasBrush"), character = Layer("Character");
  // Changes the shared matrix for this test; the fixture's destructor restores the defaults.
  Layers::IgnoreLayerCollision(brush, character);
  Line("Drawn", {{-5, 0}, {5, 0}}, brush);
  GameObject* walker = Ball("Walker", {0, 1}, 0.25f, character);
  GameObject* crate = Ball("Crate", {2, 1});
  Record(walker);
  engine_.RunFrames(50);
  // In one second of free fall the walker drops almost 5 units from y = 1, so -1 leaves a wide
  // margin.
  EXPECT_LT(walker->transform().position().y, -1) << "fell through the line";
  // The line lies at y = 0, so a resting ball's centre is one radius, 0.25, above it.
  EXPECT_NEAR(crate->transform().position().y, 0.25f, 0.02f) << "the Default layer still lands";
  EXPECT_TRUE(log_.lines.empty());

  // Moving an object to another layer refilters its contacts.
  crate->layer = character;
  // The crate is already resting on the line when its layer changes, so the existing contact must
  // be dropped, not just new ones refused.
  engine_.RunFrames(50);
  EXPECT_LT(crate->transform().position().y, -1);
}

TEST_F(QueriesTest2D, PointerRayFindsTheNearestAreaAlongTheRay) {
  GameObject* back = Box("Back", {0, 0}, {4, 4});
  // Box() places objects at z = 0; this moves Back to z = 5, behind Front as seen from z = -10.
  back->transform().SetPosition({0, 0, 5});
  Box("Front", {1, 1}, {1, 1});
  engine_.Frame();
  PointerHit hit;
  // The point (1.2, 1.1) lies inside both boxes. Front wins at distance 10 against Back's 15.
  ASSERT_TRUE(RaycastPointer({1.2f, 1.1f, -10}, {0, 0, 1}, 100, LayerMask::kEverything, hit));
  EXPECT_EQ(hit.gameObject->name, "Front");
  EXPECT_EQ(hit.point, Vec3(1.2f, 1.1f, 0));
  EXPECT_FLOAT_EQ(hit.distance, 10);
  ASSERT_TRUE(RaycastPointer({-1.5f, 0, -10}, {0, 0, 1}, 100, LayerMask::kEverything, hit));
  EXPECT_EQ(hit.gameObject->name, "Back");
  EXPECT_EQ(hit.point, Vec3(-1.5f, 0, 5));
  // Only Back covers x = -1.5, and its distance of 15 exceeds the limit of 12.
  EXPECT_FALSE(RaycastPointer({-1.5f, 0, -10}, {0, 0, 1}, 12, LayerMask::kEverything, hit)) << "too far";
  EXPECT_FALSE(RaycastPointer({3, 3, -10}, {0, 0, 1}, 100, LayerMask::kEverything, hit)) << "outside both";
}

}  // namespace
