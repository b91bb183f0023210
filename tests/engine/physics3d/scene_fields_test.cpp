// The 3D components read from a scene file.
#include "engine/physics3d/register_physics3d.h"
#include "engine/scene/scene_file.h"
#include "physics3d_fixture.h"

using namespace engine;

namespace {

TEST_F(Physics3DTest, SceneFileBuildsABodyWithChildCollidersAndStaticShapes) {
  // The type names in the JSON, such as "engine.Rigidbody", have to be registered before
  // BuildObjects looks them up.
  RegisterPhysics3DTypes();
  const ParsedFile file = ParseSceneText(R"({"objects": [
    {"name": "Hub", "position": [0, 3, 0], "components": [
      {"type": "engine.Rigidbody", "mass": 2.5, "drag": 0.5, "angularDrag": 5, "useGravity": false,
       "isKinematic": true, "constraints": "FreezeRotation"}],
     "children": [
      {"name": "Leg", "components": [
        {"type": "engine.CapsuleCollider", "center": [0.5, 0, 0], "radius": 0.05, "height": 1, "direction": 0}]}]},
    {"name": "Zone", "components": [
      {"type": "engine.BoxCollider", "center": [0, 0, 1], "size": [2, 3, 4], "isTrigger": true},
      {"type": "engine.SphereCollider", "radius": 0.25}]}]})",
                                         "test.json");
  ASSERT_TRUE(file.error.empty()) << file.error;
  const BuildResult built = BuildObjects(file.root["objects"], file.path, engine_.activeScene(), nullptr);
  ASSERT_TRUE(built.ok()) << built.errors.front();

  const auto* rb = built.roots[0]->GetComponent<Rigidbody>();
  // Exact comparison works here: 2.5 and 0.5 have exact binary forms.
  EXPECT_EQ(rb->mass, 2.5f);
  EXPECT_EQ(rb->drag, 0.5f);
  EXPECT_EQ(rb->angularDrag, 5);
  EXPECT_FALSE(rb->useGravity);
  EXPECT_TRUE(rb->isKinematic);
  EXPECT_EQ(rb->constraints, RigidbodyConstraints::FreezeRotation);
  const auto* leg = built.roots[0]->transform().Find("Leg")->gameObject().GetComponent<CapsuleCollider>();
  EXPECT_EQ(leg->center, Vec3(0.5f, 0, 0));
  EXPECT_EQ(leg->direction, 0);
  // Leg has no body of its own, so its collider belongs to the one on its parent, Hub.
  EXPECT_EQ(leg->attachedRigidbody(), rb);
  const auto* box = built.roots[1]->GetComponent<BoxCollider>();
  EXPECT_TRUE(box->isTrigger);
  EXPECT_EQ(box->size, Vec3(2, 3, 4));
  EXPECT_EQ(box->center, Vec3(0, 0, 1));

  // The capsule lies along x from 0 to 1 beside the hub: a ray down at
  // x = 0.8 meets it, one at x = −0.3 does not.
  RaycastHit hit;
  // No frame has run yet, so the query has to see the freshly built colliders by itself. From y =
  // 5 the ray meets the capsule's top at 3.05 after 1.95 units. Its limit of 3 ends it at y = 2,
  // above Zone's box, which reaches up to 1.5 and spans x from −1 to 1; a longer ray at x = −0.3
  // would hit that box.
  ASSERT_TRUE(Physics::Raycast({0.8f, 5, 0}, {0, -1, 0}, hit, 3));
  EXPECT_EQ(hit.collider, leg);
  EXPECT_FALSE(Physics::Raycast({-0.3f, 5, 0}, {0, -1, 0}, hit, 3));
}

}  // namespace
