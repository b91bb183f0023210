// The obstacles' motion: a slide that bounces at ±limitDistance (and faces
// where it goes), a turn that runs on or swings within ±limitAngle, a
// width that pulses between its bounds; and the bounce they share.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "games/drawaround/Bounce.h"
#include "games/drawaround/DrawMoveObstacle.h"
#include "games/drawaround/DrawRotateObstacle.h"
#include "games/drawaround/DrawScaleObstacle.h"

namespace drawaround_test {
namespace {

using namespace DrawAround;

// A virtual clock at 60 fps makes engine.Frame() advance exactly 1/60 s however long the machine
// takes, so the angle sums below are repeatable.
engine::EngineSettings Settings() {
  engine::EngineSettings s;
  s.virtualTime = true;
  s.fps = 60;
  return s;
}

// Sets the pose before adding the component, and leaves the obstacle's own fields to the caller,
// who fills them in before BeginGame. The angle is in degrees about z.
template <class T>
T& AddObstacle(engine::Vec3 position, float angle) {
  engine::GameObject* object = engine::GameObject::Create("Obstacle");
  object->transform().SetLocalPosition(position);
  object->transform().SetLocalEulerAngles({0, 0, angle});
  return *object->AddComponent<T>();
}

struct BounceCase {
  const char* name;
  // The step under test: a value that may have left [low, high], and the speed that carried it
  // there.
  float value, speed, low, high;
  float bounced, speedAfter;
  Wall wall;
};

void PrintTo(const BounceCase& c, std::ostream* os) { *os << c.name; }

class BounceTest : public ::testing::TestWithParam<BounceCase> {};

// ReflectWithin changes value and speed in place, so the test passes local copies and checks them
// after the call. Speed is compared exactly because a bounce may flip its sign but not its size.
TEST_P(BounceTest, FoldsIntoTheRangeAndTurnsAtEachWall) {
  const BounceCase& c = GetParam();
  float value = c.value, speed = c.speed;
  EXPECT_EQ(ReflectWithin(value, speed, c.low, c.high), c.wall);
  EXPECT_FLOAT_EQ(value, c.bounced);
  EXPECT_EQ(speed, c.speedAfter);
}

// When several walls are hit in one step, the last one is reported. For 3.5 in [-1, 1], the high
// wall folds it to 2 - 3.5 = -1.5, then the low wall to -2 + 1.5 = -0.5; two flips leave the speed
// at +3 and the result is LOW. With low equal to high the value is pinned to that bound, the speed
// is kept and no wall is reported.
const BounceCase kBounces[] = {
    {"Inside", 0.5f, 3, -1, 1, 0.5f, 3, Wall::NONE},
    {"PastTheHighWall", 1.25f, 3, -1, 1, 0.75f, -3, Wall::HIGH},
    {"PastTheLowWall", -1.5f, -3, -1, 1, -0.5f, 3, Wall::LOW},
    {"PastBothWallsInOneStep", 3.5f, 3, -1, 1, -0.5f, 3, Wall::LOW},
    {"OnTheWallIsInside", 1, 3, -1, 1, 1, 3, Wall::NONE},
    {"NoRoomStaysOnTheLowBound", 2, 3, 1, 1, 1, 3, Wall::NONE},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Bounce, BounceTest, ::testing::ValuesIn(kBounces),
                         [](const auto& info) { return std::string(info.param.name); });

// limitDistance 2, speed 3: out to +2, back through the start to −2 and
// home again after 8 / 3 s, mirrored after each wall.
TEST(DrawMoveObstacle, ReturnsToItsStartAfterARoundTripFlippingAtEachEnd) {
  engine::Engine engine(Settings());
  auto& ob = AddObstacle<DrawMoveObstacle>({1, 2, 0}, 90);  // slides along world y
  ob.moveObject = engine::Ref<engine::Transform>(&ob.transform());
  ob.speed = 3;
  ob.limitDistance = 2;
  ob.isFlip = true;
  ob.BeginGame();
  const float dt = 1.0f / 60;
  std::vector<float> scales;
  float farthest = 0;
  for (int frame = 0; frame < 160; ++frame) {  // 160 frames = 8/3 s
    // Steps the obstacle by hand; the engine's own frames are not run here, so they add no second
    // update. 160 steps of 3 / 60 = 0.05 cover 8 units: 2 out, 4 across, 2 home.
    ob.UpdateGame(dt);
    farthest = std::max(farthest, std::abs(ob.transform().localPosition().y - 2));
    const float sx = ob.transform().localScale().x;
    // Stores a scale only when it differs from the last one, so the list checked below counts
    // flips, not frames.
    if (scales.empty() || scales.back() != sx) scales.push_back(sx);
  }
  EXPECT_NEAR(ob.transform().localPosition().x, 1, 1e-4f);
  EXPECT_NEAR(ob.transform().localPosition().y, 2, 1e-3f) << "back at the start";
  EXPECT_NEAR(farthest, 2, 0.05f);
  EXPECT_EQ(scales, (std::vector<float>{1, -1, 1})) << "faces backwards after +limit, forwards after −limit";
}

TEST(DrawRotateObstacle, WithoutALimitTurnsOnKeepingItsRotationInAFullTurn) {
  engine::Engine engine(Settings());
  auto& ob = AddObstacle<DrawRotateObstacle>({0, 0, 0}, 30);
  ob.rotateObject = engine::Ref<engine::Transform>(&ob.transform());
  ob.speed = 300;
  // A negative limit selects the endless turn.
  ob.limitAngle = -1;
  ob.BeginGame();
  EXPECT_FLOAT_EQ(ob.startAngle, 30);
  float turned = 0, last = ob.rotation;
  for (int frame = 0; frame < 180; ++frame) {
    engine.Frame();
    EXPECT_GE(ob.rotation, 0);
    EXPECT_LT(ob.rotation, 360);
    // Adds the forward step even where the rotation wraps. At 5° a frame, going from 355 to 0
    // gives 0 - 355 + 360 = 5, and an ordinary step gives 365, which fmod brings back to 5.
    turned += std::fmod(ob.rotation - last + 360, 360.0f);
    last = ob.rotation;
  }
  EXPECT_NEAR(turned, 900, 1) << "3 s at 300°/s: turns on by its own frame callback";
  EXPECT_NEAR(ob.transform().localEulerAngles().z, std::fmod(30 + 900, 360.0f), 0.05f);
}

TEST(DrawRotateObstacle, WithALimitSwingsWithinItAroundItsStartAngle) {
  engine::Engine engine(Settings());
  auto& ob = AddObstacle<DrawRotateObstacle>({0, 0, 0}, 90);
  ob.rotateObject = engine::Ref<engine::Transform>(&ob.transform());
  ob.speed = 120;
  ob.limitAngle = 45;
  ob.BeginGame();
  float low = 0, high = 0;
  for (int frame = 0; frame < 120; ++frame) {
    engine.Frame();
    low = std::min(low, ob.rotation);
    high = std::max(high, ob.rotation);
    // The start angle of 90 keeps the sum between 45 and 135, so the angle read back needs no
    // unwrapping at 0 or 360.
    EXPECT_NEAR(ob.transform().localEulerAngles().z, 90 + ob.rotation, 0.05f);
  }
  // The swing is sampled once a frame, 120 / 60 = 2° apart, so the recorded peak can miss the
  // limit by up to a step: 44 is followed by 46, folded back to 44. The separate bounds below rule
  // out overshoot, which this tolerance alone would let through.
  EXPECT_NEAR(low, -45, 2.1f);
  EXPECT_NEAR(high, 45, 2.1f);
  EXPECT_GE(low, -45);
  EXPECT_LE(high, 45);
}

TEST(DrawScaleObstacle, PulsesItsWidthBetweenTheBoundsKeepingItsHeight) {
  engine::Engine engine(Settings());
  auto& ob = AddObstacle<DrawScaleObstacle>({0, 0, 0}, 0);
  // Must come before BeginGame, which takes the current width as baseScale. The bounds are factors
  // of it, so widths run from 2 * 0.5 = 1 to 2 * 1.25 = 2.5.
  ob.transform().SetLocalScale({2, 0.5f, 1});
  ob.scaleObject = engine::Ref<engine::Transform>(&ob.transform());
  ob.speed = 1.5f;
  ob.minScale = 0.5f;
  ob.maxScale = 1.25f;
  ob.BeginGame();
  EXPECT_EQ(ob.baseScale, 2);
  // Starts outside the allowed widths on the opposite sides, so the first frame replaces both
  // values.
  float low = 10, high = 0;
  for (int frame = 0; frame < 180; ++frame) {
    ob.UpdateGame(1.0f / 60);
    low = std::min(low, ob.transform().localScale().x);
    high = std::max(high, ob.transform().localScale().x);
    EXPECT_EQ(ob.transform().localScale().y, 0.5f);
  }
  EXPECT_NEAR(low, 2 * 0.5f, 0.06f);
  EXPECT_NEAR(high, 2 * 1.25f, 0.06f);
  EXPECT_GE(low, 1 - 1e-4f);
  EXPECT_LE(high, 2.5f + 1e-4f);
}

}  // namespace
}  // namespace drawaround_test
