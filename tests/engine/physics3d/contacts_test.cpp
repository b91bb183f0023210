// 3D contact hooks: collision start with per-collider contacts, trigger
// enter for every kind of mover, the layer matrix, and nothing for objects
// that are destroyed or being destroyed.
#include "physics3d_fixture.h"

using namespace engine;

namespace {

using ContactsTest3D = Physics3DTest;

TEST_F(ContactsTest3D, LandingGivesOneCollisionStartOnBothObjects) {
  GameObject* floor = Box("Floor", {0, 0, 0}, {10, 1, 10});
  GameObject* ball = Ball("Ball", {0, 2, 0});
  ContactRecorder3D* ballLog = Record(ball);
  Record(floor);
  engine_.RunFrames(150);  // lands, bounces a little, comes to rest
  EXPECT_EQ(Count("Ball:CollisionEnter:Floor"), 1);
  EXPECT_EQ(Count("Floor:CollisionEnter:Ball"), 1);
  EXPECT_EQ(log_.size(), 2u);
  EXPECT_NEAR(ball->transform().position().y, 0.75f, 0.02f);

  ASSERT_EQ(ballLog->collisions.size(), 1u);
  const Collision& hit = ballLog->collisions[0];
  EXPECT_EQ(hit.collider, floor->GetComponent<Collider>());
  EXPECT_EQ(hit.rigidbody, nullptr);
  ASSERT_GE(hit.contactCount(), 1);
  for (const ContactPoint& p : hit.contacts) {
    EXPECT_EQ(p.thisCollider, ball->GetComponent<Collider>());
    EXPECT_EQ(p.otherCollider, floor->GetComponent<Collider>());
    EXPECT_NEAR(p.normal.y, 1, 1e-3f) << "from the floor towards the ball";
    EXPECT_NEAR(p.point.y, 0.5f, 0.05f);
  }

  // Lifted off and dropped again: a new start.
  ball->transform().SetPosition({0, 2, 0});
  engine_.RunFrames(150);
  EXPECT_EQ(Count("Ball:CollisionEnter:Floor"), 2);
}

struct TriggerCase {
  const char* name;
  bool moverKinematic;
  bool moverIsTrigger;  // else the fixed box is the trigger
};

class TriggerTest3D : public Physics3DTest, public ::testing::WithParamInterface<TriggerCase> {};

// A mover passes through a fixed box: one enter on each side, whatever
// moves it, and again after it has left and comes back.
TEST_P(TriggerTest3D, PassingThroughEntersOnceOnBothObjects) {
  const TriggerCase& c = GetParam();
  GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
  GameObject* mover = Object("Mover", {-3, 0, 0});
  auto* rb = mover->AddComponent<Rigidbody>();
  rb->useGravity = false;
  rb->isKinematic = c.moverKinematic;
  mover->AddComponent<SphereCollider>()->radius = 0.25f;
  (c.moverIsTrigger ? mover->GetComponent<Collider>() : zone->GetComponent<Collider>())->isTrigger = true;
  Record(zone);
  Record(mover);

  for (int pass = 0; pass < 2; ++pass)
    for (int frame = 0; frame < 60; ++frame) {
      mover->transform().SetPosition({-3 + frame * 0.1f, 0, 0});
      engine_.Frame();
    }
  EXPECT_EQ(Count("Zone:TriggerEnter:Mover"), 2);
  EXPECT_EQ(Count("Mover:TriggerEnter:Zone"), 2);
  EXPECT_EQ(log_.size(), 4u) << "no collision between a trigger and a solid";
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerTest3D,
                         ::testing::Values(TriggerCase{"DynamicThroughTriggerZone", false, false},
                                           TriggerCase{"KinematicTriggerThroughSolid", true, true},
                                           TriggerCase{"KinematicThroughTriggerZone", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bullet's pair lists are bounding boxes: a ball in the corner of a box's
// bounds, near a rotated trigger box but not in it, must not enter it.
TEST_F(ContactsTest3D, TriggerNeedsRealOverlapNotBoundingBoxes) {
  GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
  zone->transform().SetEulerAngles({0, 0, 45});
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  Record(zone);
  GameObject* ball = Ball("Ball", {1.2f, 1.2f, 0}, 0.2f);  // inside the bounds (±1.41), outside the box
  ball->GetComponent<Rigidbody>()->useGravity = false;
  engine_.RunFrames(10);
  EXPECT_TRUE(log_.empty());
  ball->transform().SetPosition({0.5f, 0.5f, 0});
  engine_.RunFrames(2);
  EXPECT_EQ(Count("Zone:TriggerEnter:Ball"), 1);
}

// A body made of colliders on child objects: each contact says which of
// its colliders touched, and the hook reaches the body's object and the
// collider's own object.
TEST_F(ContactsTest3D, CompoundContactsNameTheTouchingChildCollider) {
  Box("Floor", {0, 0, 0}, {10, 1, 10});
  GameObject* table = Object("Table", {0, 2, 0});
  table->AddComponent<Rigidbody>();
  GameObject* legs[2];
  for (int i = 0; i < 2; ++i) {
    legs[i] = Object(i ? "RightLeg" : "LeftLeg", {i ? 1.0f : -1.0f, -0.5f, 0}, 0, &table->transform());
    legs[i]->AddComponent<BoxCollider>()->size = {0.2f, 1, 0.2f};
  }
  GameObject* top = Object("Top", {0, 0.1f, 0}, 0, &table->transform());
  top->AddComponent<BoxCollider>()->size = {3, 0.2f, 1};
  ContactRecorder3D* tableLog = Record(table);
  Record(legs[0]);
  Record(top);

  engine_.RunFrames(100);
  EXPECT_NEAR(table->transform().position().y, 1.5f, 0.03f) << "stands on its legs";
  ASSERT_EQ(tableLog->collisions.size(), 1u);
  bool touched[2] = {false, false};
  for (const ContactPoint& p : tableLog->collisions[0].contacts) {
    ASSERT_TRUE(p.thisCollider == legs[0]->GetComponent<Collider>() ||
                p.thisCollider == legs[1]->GetComponent<Collider>());
    touched[p.thisCollider == legs[1]->GetComponent<Collider>()] = true;
  }
  EXPECT_TRUE(touched[0] && touched[1]);
  EXPECT_EQ(Count("LeftLeg:CollisionEnter:Floor"), 1);
  EXPECT_EQ(Count("Top:CollisionEnter:Floor"), 0) << "the top never touched";
}

TEST_F(ContactsTest3D, IgnoredLayerPairsPassThroughAndLayerChangesApply) {
  const int character = Layer("Character"), collider = Layer("Collider");
  Layers::IgnoreLayerCollision(character, collider);
  Box("Floor", {0, 0, 0}, {10, 1, 10}, collider);
  GameObject* ghost = Ball("Ghost", {0, 2, 0}, 0.25f, character);
  GameObject* ball = Ball("Ball", {2, 2, 0});
  Record(ghost);
  engine_.RunFrames(60);
  EXPECT_LT(ghost->transform().position().y, -1);
  EXPECT_NEAR(ball->transform().position().y, 0.75f, 0.02f);
  EXPECT_TRUE(log_.empty());

  ball->layer = character;
  engine_.RunFrames(60);
  EXPECT_LT(ball->transform().position().y, -1) << "moved to the ignored layer";
}

// A compound whose parts are on different layers: only the ignored part passes.
TEST_F(ContactsTest3D, LayerMatrixAppliesPerColliderOfACompound) {
  const int character = Layer("Character"), collider = Layer("Collider");
  Layers::IgnoreLayerCollision(character, collider);
  Box("Floor", {0, 0, 0}, {10, 1, 10}, collider);
  GameObject* cart = Object("Cart", {0, 2, 0});
  cart->AddComponent<Rigidbody>();
  GameObject* aerial = Object("Aerial", {0, -1, 0}, character, &cart->transform());  // hangs below
  aerial->AddComponent<BoxCollider>()->size = {0.1f, 1, 0.1f};
  cart->AddComponent<BoxCollider>()->size = {1, 0.5f, 1};
  engine_.RunFrames(100);
  EXPECT_NEAR(cart->transform().position().y, 0.75f, 0.03f) << "rests on its body, the aerial passes through the floor";
}

TEST_F(ContactsTest3D, DestroyedBodyMidContactGetsNoFurtherHooksAndCausesNone) {
  Record(Box("Floor", {0, 0, 0}, {10, 1, 10}));
  GameObject* ball = Ball("Ball", {0, 0.8f, 0});
  Record(ball);
  engine_.RunFrames(30);
  ASSERT_EQ(Count("Ball:CollisionEnter:Floor"), 1);
  log_.clear();
  GameObject::Destroy(ball);
  GameObject* second = Ball("Second", {3, 0.8f, 0});  // keeps the world busy
  engine_.RunFrames(30);
  EXPECT_EQ(log_, (std::vector<std::string>{"Floor:CollisionEnter:Second"}));
  EXPECT_TRUE(second->IsAlive());
}

class Smasher : public ContactRecorder3D {
 public:
  void OnCollisionEnter(const Collision& c) override {
    ContactRecorder3D::OnCollisionEnter(c);
    GameObject::Destroy(c.gameObject);
  }
};

TEST_F(ContactsTest3D, ObjectDestroyedByAHookHearsNothingMore) {
  GameObject* hammer = Box("Hammer", {0, 0, 0}, {10, 1, 10});
  hammer->AddComponent<Smasher>()->log = &log_;
  GameObject* nail = Ball("Nail", {0, 1, 0});
  Record(nail);
  engine_.RunFrames(30);
  auto smashed = std::find(log_.begin(), log_.end(), "Hammer:CollisionEnter:Nail");
  ASSERT_NE(smashed, log_.end());
  EXPECT_EQ(smashed + 1, log_.end()) << "after the hammer's hook: " << *(smashed + 1);
  EXPECT_EQ(engine_.FindGameObject("Nail"), nullptr);
}

}  // namespace
