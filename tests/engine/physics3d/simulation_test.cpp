// Stepping the 3D world: the simulation switch, gravity, force modes,
// constraints, transforms both ways, a compound rolling up a mesh slope,
// and bit-identical replays.
#include <cstring>

#include "physics3d_fixture.h"

using namespace engine;

namespace {

using SimulationTest3D = Physics3DTest;

TEST_F(SimulationTest3D, SwitchFreezesTheWorldAndManualStepsAdvanceIt) {
  Box("Floor", {0, 0, 0}, {10, 1, 10});
  GameObject* ball = Ball("Ball", {0, 3, 0});
  Record(ball);
  engine_.RunFrames(5);
  const float fallingY = ball->transform().position().y;
  ASSERT_LT(fallingY, 3);

  Physics::SetAutoSimulation(false);
  // Four seconds would be ample to fall the 2.25 units to the floor, so an unchanged height and an
  // empty log show that no step ran.
  engine_.RunFrames(200);
  EXPECT_EQ(ball->transform().position().y, fallingY);
  EXPECT_TRUE(log_.empty());

  const float vy = ball->GetComponent<Rigidbody>()->velocity().y;
  ASSERT_TRUE(Physics::Simulate(0.02f));
  // The step updates velocity first and then moves with the new velocity: from vy = −0.981 it
  // becomes −1.1772, and the ball drops by about 0.0235.
  EXPECT_NEAR(ball->transform().position().y, fallingY + (vy - 9.81f * 0.02f) * 0.02f, 1e-5f);

  Physics::SetAutoSimulation(true);
  // A manual step is refused while the engine steps the world itself.
  EXPECT_FALSE(Physics::Simulate(0.02f));
  engine_.RunFrames(200);
  // At rest the centre is one radius above the floor's top: 0.5 + 0.25.
  EXPECT_NEAR(ball->transform().position().y, 0.75f, 0.02f);
  EXPECT_EQ(Count("Ball:CollisionEnter:Floor"), 1);
}

TEST_F(SimulationTest3D, GravityIsGlobalAndBodiesMayIgnoreIt) {
  EXPECT_EQ(Physics::gravity(), Vec3(0, -9.81f, 0));
  GameObject* ball = Ball("Ball", {0, 0, 0});
  GameObject* balloon = Ball("Balloon", {3, 0, 0});
  balloon->GetComponent<Rigidbody>()->useGravity = false;
  Physics::SetGravity({0, -15, 0});
  engine_.RunFrames(50);  // one second
  // Each of the 50 steps adds −15 · 0.02 = −0.3, and there is no floor to stop the fall.
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -15, 1e-3f);
  EXPECT_EQ(balloon->transform().position(), Vec3(3, 0, 0));
}

TEST_F(SimulationTest3D, ForceModes) {
  struct Case {
    ForceMode mode;
    // In the order of the cases: 0.1, 0.2, 5 and 10. Only Force and Impulse divide by the mass,
    // and only Force and Acceleration scale with the step time.
    float expected;  // velocity after one 0.02 s step of 10 units of push on 2 kg
  } cases[] = {{ForceMode::Force, 10 / 2.0f * 0.02f},
               {ForceMode::Acceleration, 10 * 0.02f},
               {ForceMode::Impulse, 10 / 2.0f},
               {ForceMode::VelocityChange, 10}};
  for (const Case& c : cases) {
    GameObject* ball = Ball("Ball", {0, 0, 0});
    Rigidbody* rb = ball->GetComponent<Rigidbody>();
    rb->useGravity = false;
    // Drag would take part of the spin away within the step and spoil the comparison below.
    rb->angularDrag = 0;
    rb->mass = 2;
    rb->AddForce({10, 0, 0}, c.mode);
    rb->AddTorque({0, 0, 10}, c.mode);
    engine_.Frame();
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
    // A ball of 2 kg and radius 0.25 has inertia 0.05: mass-dependent modes
    // turn it 40 times more than the push alone would.
    const bool usesMass = c.mode == ForceMode::Force || c.mode == ForceMode::Impulse;
    // A solid ball's inertia is 2/5 · m · r² = 0.4 · 2 · 0.0625 = 0.05. Multiplying by 2 undoes
    // the division by mass in expected, then the inertia divides instead: Force gives 0.1 · 2 /
    // 0.05 = 4, Impulse 200.
    EXPECT_NEAR(rb->angularVelocity().z, usesMass ? c.expected * 2 / 0.05f : c.expected, 1e-2f)
        << static_cast<int>(c.mode);
    // The next case puts its ball at the same point, so this one is removed and a frame run first;
    // two overlapping balls would push each other apart.
    GameObject::Destroy(ball);
    engine_.Frame();
  }
}

TEST_F(SimulationTest3D, ConstraintsHoldFrozenAxes) {
  Box("Floor", {0, 0, 0}, {10, 1, 10});
  GameObject* hub = Ball("Hub", {0, 3, 0});
  Rigidbody* rb = hub->GetComponent<Rigidbody>();
  rb->constraints = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                    RigidbodyConstraints::FreezeRotationY;
  // The push and the torque deliberately include the frozen axes, so the exact zeros below show
  // that the constraints cancel them, also during contact with the floor.
  rb->AddForce({3, 0, 5}, ForceMode::VelocityChange);
  rb->AddTorque({4, 4, 4}, ForceMode::VelocityChange);
  engine_.RunFrames(60);
  EXPECT_EQ(hub->transform().position().z, 0);
  EXPECT_GT(hub->transform().position().x, 1);
  const Vec3 spin = rb->angularVelocity();
  EXPECT_EQ(spin.x, 0);
  EXPECT_EQ(spin.y, 0);
  EXPECT_NE(spin.z, 0);
}

TEST_F(SimulationTest3D, TransformMovesTeleportDynamicAndDriveKinematicBodies) {
  GameObject* ball = Ball("Ball", {0, 0, 0});
  ball->GetComponent<Rigidbody>()->useGravity = false;
  ball->transform().SetPosition({5, 1, 2});
  engine_.Frame();
  EXPECT_EQ(ball->GetComponent<Rigidbody>()->position(), Vec3(5, 1, 2));
  // A move through the transform is a jump, not motion: spread over one step it would have meant a
  // speed of about 274.
  EXPECT_EQ(ball->GetComponent<Rigidbody>()->velocity(), Vec3(0));

  GameObject* paddle = Box("Paddle", {-2, 5, 0}, {0.5f, 2, 2});
  paddle->AddComponent<Rigidbody>()->isKinematic = true;
  GameObject* crate = Box("Crate", {0, 5, 0}, {1, 1, 1});
  crate->AddComponent<Rigidbody>()->useGravity = false;
  // The paddle's right face starts at −1.75 and the crate's left face at −0.5. At 0.05 per frame
  // they meet after about 25 frames, and by frame 30 the face is at −0.25, which puts the crate's
  // centre near 0.25.
  for (int frame = 1; frame <= 30; ++frame) {
    paddle->transform().SetPosition({-2 + frame * 0.05f, 5, 0});
    engine_.Frame();
    EXPECT_NEAR(paddle->transform().position().x, -2 + frame * 0.05f, 1e-5f);
  }
  EXPECT_GT(crate->transform().position().x, 0.2f) << "pushed";
  EXPECT_GT(crate->GetComponent<Rigidbody>()->velocity().x, 0);
}

TEST_F(SimulationTest3D, SleepAndWake) {
  Box("Floor", {0, 0, 0}, {10, 1, 10});
  // Dropped from 0.2 above its resting height: floor top 0.5 plus half the crate gives 1.0.
  GameObject* crate = Box("Crate", {0, 1.2f, 0}, {1, 1, 1});
  Rigidbody* rb = crate->AddComponent<Rigidbody>();
  engine_.RunFrames(300);
  EXPECT_TRUE(rb->IsSleeping()) << "at rest for seconds";
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
  rb->AddForce({0, 5, 0}, ForceMode::VelocityChange);
  engine_.Frame();
  // One step at nearly 5 units per second lifts it by almost 0.1, so 0.05 is a clear margin.
  EXPECT_GT(crate->transform().position().y, 1.0f + 0.05f);
  rb->Sleep();
  const Vec3 p = crate->transform().position();
  engine_.RunFrames(10);
  EXPECT_EQ(crate->transform().position(), p) << "asleep in the air until woken";
}

// Two capsules crossed on a hub, as drawn legs are: one instant spin and
// the body rolls up a gentle slope of mesh terrain, touching it with its
// capsules only.
TEST_F(SimulationTest3D, SpunCompoundOfTwoCapsulesRollsUpAGentleMeshSlope) {
  const float slope = std::tan(glm::radians(6.0f));
  GameObject* hill = Ground("Hill", GroundMesh({40, 6}, 80, slope), Layer("Collider"));
  Physics::SetGravity({0, -15, 0});
  // Each capsule's end centre is 0.9 from the hub, so at 45° its lowest point is 0.9 · sin 45° +
  // 0.2 ≈ 0.84 below it. The body therefore starts clear of the slope and drops onto it.
  GameObject* hub = Object("Hub", {0, 1.2f, 0});
  auto* rb = hub->AddComponent<Rigidbody>();
  rb->constraints = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                    RigidbodyConstraints::FreezeRotationY;
  // Each capsule reaches out on both sides of the hub, so two of them make four spokes 90° apart.
  for (float angle : {45.0f, -45.0f}) {
    GameObject* leg = Object("Leg", {0, 0, 0}, Layer("Character"), &hub->transform());
    leg->transform().SetLocalEulerAngles({0, 0, angle});
    auto* capsule = leg->AddComponent<CapsuleCollider>();
    capsule->direction = 0;
    capsule->height = 2.2f;
    capsule->radius = 0.2f;
  }
  ContactRecorder3D* hubLog = Record(hub);
  engine_.RunFrames(20);  // settle on the slope
  const Vec3 start = hub->transform().position();
  rb->AddTorque({0, 0, -14}, ForceMode::VelocityChange);  // clockwise: rolls towards +x, uphill
  engine_.RunFrames(100);

  // Each spoke landing costs energy, so it rolls a little way and stays.
  const Vec3 end = hub->transform().position();
  EXPECT_GT(end.x - start.x, 1.0f) << "rolled uphill";
  // Only half the slope's rise is asked for, because the hub's height above the ground changes
  // with the spoke angle: about 0.84 on two spokes, up to 1.1 on one.
  EXPECT_GT(end.y - start.y, 0.5f * slope * (end.x - start.x)) << "and climbed";
  EXPECT_GT(end.y, slope * end.x) << "above the ground";
  EXPECT_TRUE(rb->IsSleeping() || glm::length(rb->velocity()) < 0.1f) << "and stays there";
  ASSERT_FALSE(hubLog->collisions.empty());
  for (const Collision& c : hubLog->collisions) {
    EXPECT_EQ(c.collider, hill->GetComponent<Collider>());
    for (const ContactPoint& p : c.contacts) {
      // The hooks arrive at the hub, which carries the body, while thisCollider names the child
      // that touched.
      EXPECT_EQ(p.thisCollider->gameObject().name, "Leg");
      EXPECT_EQ(p.thisCollider->attachedRigidbody(), rb);
    }
  }
}

// Seven floats without padding, so memcmp compares nothing but the values.
struct Sample {
  float px, py, pz, qx, qy, qz, qw;
};

// Twelve compound bodies tumbling onto mesh terrain for 1 000 steps, in a fresh engine.
std::vector<Sample> RunPile() {
  EngineSettings settings;
  settings.fps = 50;
  settings.fixedDeltaTime = 0.02;
  Engine engine(settings);
  engine.AddSystem(std::make_unique<PhysicsWorld>());
  GameObject* ground = GameObject::Create("Ground");
  ground->AddComponent<MeshCollider>()->sharedMesh = GroundMesh({20, 20}, 20, 0.1f);
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 12; ++i) {
    GameObject* go = GameObject::Create("Body");
    // Four columns and three rows, each body higher than the last: i = 6 gives x = 1, y = 7.2, z =
    // 0.
    go->transform().SetPosition({-3 + (i % 4) * 2.0f, 3 + i * 0.7f, -1 + (i / 4) * 1.0f});
    go->transform().SetEulerAngles({i * 11.0f, i * 7.0f, i * 13.0f});
    bodies.push_back(go->AddComponent<Rigidbody>());
    go->AddComponent<BoxCollider>()->size = {0.6f, 0.3f, 0.4f};
    GameObject* arm = GameObject::Create("Arm");
    // The arm gets no Rigidbody, so its capsule joins the parent's body and makes it a compound.
    arm->transform().SetParent(&go->transform(), false);
    arm->transform().SetLocalPosition({0.5f, 0, 0});
    arm->AddComponent<CapsuleCollider>()->radius = 0.1f + 0.01f * i;
  }
  std::vector<Sample> samples;
  for (int step = 0; step < 1000; ++step) {
    engine.Frame();
    for (Rigidbody* rb : bodies) {
      const Vec3 p = rb->position();
      const Quat q = rb->rotation();
      // Samples are grouped by step, twelve at a time in body order, which makes 12 000 in all.
      samples.push_back({p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
  }
  return samples;
}

TEST(Physics3DDeterminism, SameSceneSameInputsGiveBitIdenticalRuns) {
  const std::vector<Sample> first = RunPile();
  const std::vector<Sample> second = RunPile();
  // Sizes must agree first, since memcmp reads first.size() samples from both arrays.
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Sample)), 0);
  // Compares the poses after the first step with those after the last; a pile that never moved
  // would make the identity above meaningless.
  EXPECT_NE(std::memcmp(&first[0], &first[first.size() - 12], 12 * sizeof(Sample)), 0) << "the pile moved";
}

}  // namespace
