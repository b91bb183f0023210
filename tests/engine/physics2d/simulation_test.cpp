// Stepping: the automatic-simulation switch, manual steps, bodies and
// transforms in sync both ways, constraints, and bit-identical replays.
#include <cstring>

#include "physics2d_fixture.h"

using namespace engine;

namespace {

using SimulationTest2D = Physics2DTest;

TEST_F(SimulationTest2D, SwitchFreezesTheWorldAndManualStepsAdvanceIt) {
  Box("Ground", {0, 0}, {10, 1});
  GameObject* ball = Ball("Ball", {0, 3});
  Record(ball);
  engine_.RunFrames(5);
  const float fallingY = ball->transform().position().y;
  ASSERT_LT(fallingY, 3);

  Physics2D::SetAutoSimulation(false);
  engine_.RunFrames(200);
  // Compared exactly, because a frozen world must not change the position even by rounding.
  EXPECT_EQ(ball->transform().position().y, fallingY) << "frozen";
  EXPECT_TRUE(log_.lines.empty());

  // Read before the manual step, which changes the velocity that the expected position is worked
  // out from.
  const float vy = ball->GetComponent<Rigidbody2D>()->velocity().y;
  ASSERT_TRUE(Physics2D::Simulate(0.02f));
  // The velocity is updated first and the new value moves the ball. With vy = -0.981 it becomes
  // -1.1772, and the ball drops 0.0235 in this step.
  const float expected = fallingY + (vy - 9.81f * 0.02f) * 0.02f;  // one semi-implicit Euler step
  EXPECT_NEAR(ball->transform().position().y, expected, 1e-5f);

  Physics2D::SetAutoSimulation(true);
  EXPECT_FALSE(Physics2D::Simulate(0.02f)) << "manual steps only while the switch is off";
  engine_.RunFrames(200);
  // Ground top 0.5 plus the ball's radius of 0.25.
  EXPECT_NEAR(ball->transform().position().y, 0.75f, 0.02f) << "resumed and landed";
  EXPECT_EQ(log_.Count("Ball:CollisionEnter:Ground"), 1);
}

TEST_F(SimulationTest2D, GravityCanBeReadAndSet) {
  EXPECT_EQ(Physics2D::gravity(), Vec2(0, -9.81f));
  GameObject* ball = Ball("Ball", {0, 0});
  Physics2D::SetGravity({4, 0});
  engine_.RunFrames(50);  // one second
  // An acceleration of 4 for one second gives a velocity of 4. Replacing the whole vector also
  // removes the downward pull, so y stays at 0.
  EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().x, 4, 1e-3f);
  EXPECT_NEAR(ball->transform().position().y, 0, 1e-6f);
}

TEST_F(SimulationTest2D, MovingATransformTeleportsDynamicAndDrivesKinematicBodies) {
  GameObject* ball = Ball("Ball", {0, 0});
  ball->GetComponent<Rigidbody2D>()->gravityScale = 0;
  ball->transform().SetPosition({5, 1, 0});
  engine_.Frame();
  EXPECT_EQ(ball->GetComponent<Rigidbody2D>()->position(), Vec2(5, 1));
  // A teleport must not count as motion: 5 units in one step of 0.02 s would otherwise be a speed
  // of 250.
  EXPECT_EQ(ball->GetComponent<Rigidbody2D>()->velocity(), Vec2(0));

  // A kinematic paddle moved by its transform pushes the crate it meets.
  GameObject* paddle = Box("Paddle", {-2, 0}, {0.5f, 2});
  Body(paddle, RigidbodyType2D::Kinematic);
  GameObject* crate = Box("Crate", {0, 0}, {1, 1});
  Body(crate)->gravityScale = 0;
  for (int frame = 1; frame <= 30; ++frame) {
    // The paddle's right face starts at -1.75 and the crate's left face is at -0.5. At 0.05 per
    // frame the gap of 1.25 closes after 25 frames, leaving five to push.
    paddle->transform().SetPosition({-2 + frame * 0.05f, 0, 0});
    engine_.Frame();
    EXPECT_NEAR(paddle->transform().position().x, -2 + frame * 0.05f, 1e-5f) << "the paddle goes where it is put";
  }
  // The paddle ends with its right face at -0.25, so a crate pushed ahead of it has its centre
  // near 0.25 or beyond.
  EXPECT_GT(crate->transform().position().x, 0.2f) << "pushed";
  EXPECT_GT(crate->GetComponent<Rigidbody2D>()->velocity().x, 0);
}

TEST_F(SimulationTest2D, ConstraintsHoldFrozenAxes) {
  Box("Ground", {0, 0}, {10, 1});
  GameObject* slider = Box("Slider", {0, 3}, {1, 1});
  Rigidbody2D* rb = Body(slider);
  rb->constraints = RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation;
  // The impulse and the torque act on exactly the two frozen motions, so either would show at once
  // if its constraint were ignored.
  rb->AddForce({50, 0}, ForceMode2D::Impulse);
  rb->AddTorque(90, ForceMode2D::VelocityChange);
  engine_.RunFrames(100);
  // Exact on purpose: the impulse and the ground contact must leave x untouched.
  EXPECT_EQ(slider->transform().position().x, 0);
  EXPECT_NEAR(slider->transform().position().y, 1.0f, 0.02f) << "y is free: it fell";
  EXPECT_NEAR(rb->rotation(), 0, 1e-6f);
}

TEST_F(SimulationTest2D, ForceModes) {
  // The mass is 2 in each row so that modes that divide by it stand apart: Force gives 10 / 2 *
  // 0.02 = 0.1, Impulse gives 5, and VelocityChange ignores mass and gives 10.
  struct Case {
    ForceMode2D mode;
    float mass;
    float expectedVelocity;  // after one step of 0.02 s with 10 units of push
  } cases[] = {{ForceMode2D::Force, 2, 10 / 2.0f * 0.02f},
               {ForceMode2D::Impulse, 2, 10 / 2.0f},
               {ForceMode2D::VelocityChange, 2, 10}};
  for (const Case& c : cases) {
    GameObject* ball = Ball("Ball", {0, 0});
    Rigidbody2D* rb = ball->GetComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    rb->mass = c.mass;
    rb->AddForce({10, 0}, c.mode);
    engine_.Frame();
    EXPECT_NEAR(rb->velocity().x, c.expectedVelocity, 1e-4f) << static_cast<int>(c.mode);
    GameObject::Destroy(ball);
    // The extra frame lets the destruction take effect, so the next ball does not start inside the
    // old one.
    engine_.Frame();
  }
}

// Enabling and disabling add and remove shapes and bodies.
TEST_F(SimulationTest2D, InactiveObjectsLeaveTheWorld) {
  GameObject* ground = Box("Ground", {0, 0}, {10, 1});
  GameObject* ball = Ball("Ball", {0, 3});
  ball->SetActive(false);
  engine_.RunFrames(20);
  EXPECT_EQ(ball->transform().position().y, 3) << "not simulated while inactive";
  // The ray runs straight down through the inactive ball at y = 3, so reaching the ground shows
  // that its shape is not in the world.
  EXPECT_EQ(Physics2D::Raycast({0, 5}, {0, -1}).collider, ground->GetComponent<Collider2D>()) << "nor hit";
  ball->SetActive(true);
  engine_.RunFrames(100);
  EXPECT_NEAR(ball->transform().position().y, 0.75f, 0.02f);
  // Only the collider goes; the body stays active and keeps falling under gravity.
  ball->GetComponent<CircleCollider2D>()->SetEnabled(false);
  engine_.RunFrames(30);
  EXPECT_LT(ball->transform().position().y, 0) << "without its collider it falls through";
}

// Three floats of equal size leave no padding, so comparing the raw bytes below compares nothing
// but the values.
struct Sample {
  float x, y, angle;
};

// Thirty bodies tumbling onto lines for 1 000 steps, in a fresh engine.
std::vector<Sample> RunPile() {
  EngineSettings settings;
  settings.fps = 50;
  settings.fixedDeltaTime = 0.02;
  Engine engine(settings);
  engine.AddSystem(std::make_unique<PhysicsWorld2D>());
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 30; ++i) {
    GameObject* go = GameObject::Create("Body");
    // Six columns and five rows, from (-3, 2) to (2.5, 7.2); i / 6 is an integer division and
    // gives the row.
    go->transform().SetPosition({-3 + (i % 6) * 1.1f, 2 + (i / 6) * 1.3f, 0});
    go->transform().SetEulerAngles({0, 0, i * 17.0f});
    bodies.push_back(go->AddComponent<Rigidbody2D>());
    // Odd bodies are circles with radii from 0.31 to 0.59, even ones boxes from 0.4 to 0.68 high,
    // so the pile mixes shapes and no two are equal.
    if (i % 2) go->AddComponent<CircleCollider2D>()->radius = 0.3f + 0.01f * i;
    else go->AddComponent<BoxCollider2D>()->size = {0.6f, 0.4f + 0.01f * i};
  }
  GameObject* ground = GameObject::Create("Ground");
  // The outer segments rise to y = 4 at x = -8 and x = 8, forming a bowl that holds the pile
  // together.
  ground->AddComponent<EdgeCollider2D>()->points = {{-8, 4}, {-6, 0}, {0, -1}, {6, 0}, {8, 4}};
  GameObject* ramp = GameObject::Create("Ramp");
  ramp->AddComponent<EdgeCollider2D>()->points = {{-4, 1}, {0, 0.5f}};
  std::vector<Sample> samples;
  for (int step = 0; step < 1000; ++step) {
    engine.Frame();
    // Samples are stored step by step in creation order, 30 per step, which makes 30 000 in all.
    // The comparison of the first and last step relies on this layout.
    for (Rigidbody2D* rb : bodies) samples.push_back({rb->position().x, rb->position().y, rb->rotation()});
  }
  return samples;
}

TEST(Physics2DDeterminism, SameSceneSameInputsGiveBitIdenticalRuns) {
  const std::vector<Sample> first = RunPile();
  const std::vector<Sample> second = RunPile();
  ASSERT_EQ(first.size(), second.size());
  // Compares bits without a tolerance, so a difference in the last digit of one float at one step
  // fails the test.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Sample)), 0);
  // Sets the 30 samples of the first step against those of the last. Two runs in which nothing
  // moved would also be identical and prove nothing.
  EXPECT_NE(std::memcmp(&first[0], &first[first.size() - 30], 30 * sizeof(Sample)), 0) << "the pile moved";
}

}  // namespace
