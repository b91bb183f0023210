// Contact hooks: collision start and end pairs, trigger enter and exit,
// delivery to both objects after the step, and nothing for objects that are
// destroyed or being destroyed.
#include "physics2d_fixture.h"

using namespace engine;

namespace {

using ContactsTest2D = Physics2DTest;

// The crate's bottom starts at y = 1.0 and the ground's top is at 0.5, so the crate falls half a
// unit before the first contact. Lying still on the ground must add no further lines.
TEST_F(ContactsTest2D, LandingAndLiftingGiveOneStartAndOneEndOnBothObjects) {
  GameObject* ground = Box("Ground", {0, 0}, {10, 1});
  GameObject* crate = Box("Crate", {0, 1.5f}, {1, 1});
  Body(crate);
  ContactRecorder2D* crateLog = Record(crate);
  Record(ground);

  engine_.RunFrames(100);  // lands and comes to rest
  EXPECT_TRUE(log_.IsInGroups({{"Crate:CollisionEnter:Ground", "Ground:CollisionEnter:Crate"}}))
      << ::testing::PrintToString(log_.lines);
  // A failed ASSERT leaves the test here, so the reference to enters[0] below is never taken from
  // an empty vector.
  ASSERT_EQ(crateLog->enters.size(), 1u);
  const Collision2D& hit = crateLog->enters[0];
  // The collision is told from the receiver's side: collider is the other object's, otherCollider
  // and otherRigidbody are the crate's own. rigidbody is null because the ground has no
  // Rigidbody2D.
  EXPECT_EQ(hit.collider, ground->GetComponent<BoxCollider2D>());
  EXPECT_EQ(hit.otherCollider, crate->GetComponent<BoxCollider2D>());
  EXPECT_EQ(hit.otherRigidbody, crate->GetComponent<Rigidbody2D>());
  EXPECT_EQ(hit.rigidbody, nullptr);
  ASSERT_GE(hit.contactCount(), 1);
  for (const ContactPoint2D& p : hit.contacts) {
    EXPECT_NEAR(p.normal.y, 1, 1e-4) << "normals point from the ground towards the crate";
    // The ground is 1 high and centred on 0, so its top face lies at y = 0.5.
    EXPECT_NEAR(p.point.y, 0.5f, 0.05f);
  }

  // Without the clear, the enter lines from the landing would still stand before the exits and the
  // group check would fail.
  log_.lines.clear();
  crate->transform().SetPosition({0, 5, 0});  // teleported away
  // Two frames are enough to notice the separation and far too few for the crate to fall back from
  // y = 5 and log a second enter.
  engine_.RunFrames(2);
  EXPECT_TRUE(log_.IsInGroups({{"Crate:CollisionExit:Ground", "Ground:CollisionExit:Crate"}}))
      << ::testing::PrintToString(log_.lines);
}

TEST_F(ContactsTest2D, RollingAlongAManySegmentLineIsOneContact) {
  std::vector<Vec2> points;
  // 41 points make 40 segments, running from (-2, 0) to (8, -0.8).
  for (int i = 0; i <= 40; ++i) points.push_back({-2 + i * 0.25f, -0.02f * i});  // gentle downhill
  Line("Road", points);
  GameObject* ball = Ball("Ball", {-1.5f, 0.3f});
  Record(ball);
  ball->GetComponent<Rigidbody2D>()->SetVelocity({2, 0});

  engine_.RunFrames(150);
  // From x = -1.5 to x = 4 is 5.5 units, or 22 segments of 0.25. Without this check, a ball that
  // got stuck on its first segment would pass the test too.
  ASSERT_GT(ball->transform().position().x, 4) << "the ball should have rolled across many segments";
  // Comparing the whole log also rules out an exit and a new enter where the ball crosses from one
  // segment to the next.
  EXPECT_EQ(log_.lines, (std::vector<std::string>{"Ball:CollisionEnter:Road"}));
}

// A collider on a child object is part of its parent's body: the parent's
// object hears its contacts too.
TEST_F(ContactsTest2D, ChildColliderContactsReachTheBodyObject) {
  Box("Ground", {0, 0}, {10, 1});
  GameObject* cart = Object("Cart", {0, 2});
  Body(cart);
  GameObject* wheel = Object("Wheel", {0, 0});
  // With false the wheel keeps (0, 0) as its local position, which puts it at the cart's origin.
  // The height of 0.8 expected below rests on that: ground top 0.5 plus wheel radius 0.3.
  wheel->transform().SetParent(&cart->transform(), false);
  wheel->AddComponent<CircleCollider2D>()->radius = 0.3f;
  Record(cart);
  Record(wheel);

  engine_.RunFrames(100);
  EXPECT_EQ(wheel->GetComponent<CircleCollider2D>()->attachedRigidbody(), cart->GetComponent<Rigidbody2D>());
  EXPECT_NEAR(cart->transform().position().y, 0.8f, 0.02f) << "the wheel carries the cart";
  EXPECT_EQ(log_.Count("Wheel:CollisionEnter:Ground"), 1);
  EXPECT_EQ(log_.Count("Cart:CollisionEnter:Ground"), 1);
}

struct TriggerCase {
  const char* name;
  RigidbodyType2D moverType;
  bool moverIsTrigger;  // else the fixed object is the trigger
};

class TriggerTest2D : public Physics2DTest, public ::testing::WithParamInterface<TriggerCase> {};

// A mover passes through a fixed box. Kinematic movers moved by their
// transform (a pen, a cursor) must see static colliders as well.
TEST_P(TriggerTest2D, PassingThroughGivesOneEnterAndOneExitOnBothObjects) {
  const TriggerCase& c = GetParam();
  GameObject* zone = Box("Zone", {0, 0}, {2, 2});
  GameObject* mover = Object("Mover", {-3, 0});
  // Gravity is off so that the loop below alone decides the mover's path.
  Body(mover, c.moverType)->gravityScale = 0;
  mover->AddComponent<CircleCollider2D>()->radius = 0.25f;
  (c.moverIsTrigger ? mover->GetComponent<Collider2D>() : zone->GetComponent<Collider2D>())->isTrigger = true;
  Record(zone);
  Record(mover);

  for (int frame = 0; frame < 60; ++frame) {
    // The mover goes from x = -3 to 2.9 in steps of 0.1. With its radius of 0.25 it overlaps the
    // zone's -1 to 1 while |x| < 1.25, so frame 18 (x = -1.2) is the first inside and frame 43 (x
    // = 1.3) the first outside again.
    mover->transform().SetPosition({-3 + frame * 0.1f, 0, 0});
    engine_.Frame();
  }
  // Both enters must come before both exits, while the two sides of a pair may be logged in either
  // order.
  EXPECT_TRUE(log_.IsInGroups(
      {{"Zone:TriggerEnter:Mover", "Mover:TriggerEnter:Zone"}, {"Zone:TriggerExit:Mover", "Mover:TriggerExit:Zone"}}))
      << ::testing::PrintToString(log_.lines);
}

// The lambda turns each row's name into the test's suffix, so names must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Movers, TriggerTest2D,
    ::testing::Values(TriggerCase{"DynamicThroughTriggerZone", RigidbodyType2D::Dynamic, false},
                      TriggerCase{"KinematicTriggerThroughSolid", RigidbodyType2D::Kinematic, true},
                      TriggerCase{"KinematicThroughTriggerZone", RigidbodyType2D::Kinematic, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactsTest2D, DisablingATriggerEndsItsOverlap) {
  GameObject* zone = Box("Zone", {0, 0}, {2, 2});
  zone->GetComponent<BoxCollider2D>()->isTrigger = true;
  GameObject* ball = Ball("Ball", {0, 0});
  // A weightless ball stays in the middle of the zone, so the exit can come only from disabling
  // the collider.
  ball->GetComponent<Rigidbody2D>()->gravityScale = 0;
  Record(ball);
  engine_.RunFrames(2);
  zone->GetComponent<BoxCollider2D>()->SetEnabled(false);
  engine_.RunFrames(2);
  // Only the ball records, which fixes the order of the lines and allows a plain comparison.
  EXPECT_EQ(log_.lines, (std::vector<std::string>{"Ball:TriggerEnter:Zone", "Ball:TriggerExit:Zone"}));
}

TEST_F(ContactsTest2D, DestroyedBodyMidContactGetsNoFurtherHooksAndCausesNone) {
  Record(Box("Ground", {0, 0}, {10, 1}));
  GameObject* crate = Box("Crate", {0, 1.5f}, {1, 1});
  Body(crate);
  Record(crate);
  engine_.RunFrames(60);
  // Proves that the two were in contact before the destruction; otherwise an empty log at the end
  // would mean nothing.
  ASSERT_EQ(log_.Count("Crate:CollisionEnter:Ground"), 1);

  log_.lines.clear();
  GameObject::Destroy(crate);
  engine_.RunFrames(10);
  // The ground still has its recorder, so an exit delivered to the survivor would show up here as
  // well.
  EXPECT_TRUE(log_.lines.empty()) << "first line: " << (log_.lines.empty() ? "" : log_.lines[0]);
}

// Destroys the other object of its first collision from inside the hook.
class Smasher : public ContactRecorder2D {
 public:
  // Recording comes before Destroy, so the hammer's own line is in the log by the time the other
  // object is marked for destruction.
  void OnCollisionEnter2D(const Collision2D& c) override {
    ContactRecorder2D::OnCollisionEnter2D(c);
    GameObject::Destroy(c.gameObject);
  }
};

TEST_F(ContactsTest2D, ObjectDestroyedByAHookHearsNothingMore) {
  GameObject* hammer = Box("Hammer", {0, 0}, {10, 1});
  // Smasher is itself a recorder and gets the shared log by hand, since Record() would add a plain
  // ContactRecorder2D.
  hammer->AddComponent<Smasher>()->log = &log_;
  GameObject* nail = Box("Nail", {0, 1.2f}, {0.5f, 0.5f});
  Body(nail);
  Record(nail);

  engine_.RunFrames(60);
  // The nail may hear the contact before the hammer does, never after.
  auto smashed = std::find(log_.lines.begin(), log_.lines.end(), "Hammer:CollisionEnter:Nail");
  ASSERT_NE(smashed, log_.lines.end());
  // The message is evaluated only when the check fails, and then smashed + 1 is a real element and
  // can be read.
  EXPECT_EQ(smashed + 1, log_.lines.end()) << "after the hammer's hook: " << *(smashed + 1);
  EXPECT_EQ(engine_.FindGameObject("Nail"), nullptr);
}

TEST_F(ContactsTest2D, HooksRunAfterTheStepWithTransformsWritten) {
  struct WhereAmI : Component {
    float yAtEnter = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
      // otherRigidbody is the receiver's own body, so this reads the crate's transform as it
      // stands while the hook runs.
      yAtEnter = c.otherRigidbody->gameObject().transform().position().y;
    }
  };
  Box("Ground", {0, 0}, {10, 1});
  GameObject* crate = Box("Crate", {0, 3}, {1, 1});
  Body(crate);
  auto* probe = crate->AddComponent<WhereAmI>();
  engine_.RunFrames(100);
  // The crate rests at 0.5 + 0.5 = 1. After falling 2 units it covers about 0.12 per step, so a
  // transform left one step behind could miss the 0.05 tolerance.
  EXPECT_NEAR(probe->yAtEnter, 1.0f, 0.05f) << "the transform shows the step that made the contact";
}

}  // namespace
