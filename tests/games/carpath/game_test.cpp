// The CarPath rules on shipped levels in a real 3D world: picking a car,
// recording and resampling its path, redrawing, starting every car with
// the last path, driving one point per frame, parking, crashing into
// obstacles and wrong spots, the end once every car is done, moving carts,
// and the painted paths as the player sees them.
#include <gtest/gtest.h>

#include "engine/physics3d/rigidbody.h"
#include "tests/games/carpath/level_fixture.h"

namespace carpath_test {
namespace {

// CarPath_2: red at (-1.5, -5) with its spot at (-1.5, 3.8), blue at
// (1.5, -5) with its spot at (1.5, 3.8), a block in front of each car at
// z = -0.25; the scene's pick distance is 0.8 (the touch area lies 0.34
// above the cars' centres).
TEST(CarPathPicking, APressPicksTheFirstCarWithinReach) {
  struct Case {
    const char* name;
    engine::Vec2 press;
    float hitDistance;
    int picked;  // index in cars, -1 for none
  };
  for (const Case& c : {Case{"OnTheCar", {-1.5f, -5}, 0.8f, 0}, Case{"NearTheCar", {1.5f, -4.5f}, 0.8f, 1},
                        Case{"BetweenTheCars", {0, -5}, 0.8f, -1}, Case{"FarAway", {0, 2}, 0.8f, -1},
                        Case{"BothInReachTheFirstWins", {0.2f, -5}, 2.0f, 0}}) {
    Level level("CarPath_2");
    level.game().hitDistance = c.hitDistance;
    level.Down(c.press);
    if (c.picked < 0) {
      EXPECT_FALSE(level.game().selectedCar) << c.name;
      EXPECT_FALSE(level.game().isDrawing) << c.name;
      EXPECT_EQ(level.PaintedPixels(), 0) << c.name << ": nothing is drawn";
    } else {
      EXPECT_EQ(level.game().selectedCar.Get(), &level.car(c.picked)) << c.name;
      EXPECT_GT(level.PaintedPixels(), 0) << c.name << ": a stamp at the car";
    }
  }
}

TEST(CarPathPaths, APressAndReleaseHoldsTheReleasePointAtTheCarsHeight) {
  Level level("CarPath_2");
  level.Down({-1.5f, -5});
  level.Up({-1.4f, -4.9f});
  const auto& path = level.car(0).Path;
  ASSERT_EQ(path.size(), 1u);
  EXPECT_FLOAT_EQ(path[0].x, -1.4f);
  EXPECT_FLOAT_EQ(path[0].z, -4.9f);
  EXPECT_FLOAT_EQ(path[0].y, level.car(0).transform().position().y);
  EXPECT_EQ(level.game().gameState, GameState::DRAWING) << "the other car has no path yet";
}

TEST(CarPathPaths, ADragStepIsCutIntoPointsAtMostATenthApart) {
  struct Case {
    float step;
    size_t added;
    float spacing;
  };
  for (const Case& c : {Case{0.35f, 4, 0.0875f}, Case{0.09f, 1, 0.09f}, Case{0.05f, 1, 0.05f}, Case{1.0f, 10, 0.1f}}) {
    Level level("CarPath_2");
    level.Down({-1.5f, -5});
    level.Drag({-1.5f, -4.5f});
    auto& path = level.car(0).Path;
    const size_t before = path.size();
    level.Drag({-1.5f + c.step, -4.5f});
    ASSERT_EQ(path.size() - before, c.added) << c.step;
    for (size_t i = before; i < path.size(); ++i)
      EXPECT_NEAR(glm::distance(path[i], path[i - 1]), c.spacing, 1e-4f) << c.step << " point " << i;
  }
}

TEST(CarPathPaths, RedrawingACarsPathClearsThePaintButKeepsTheOtherPaths) {
  Level level("CarPath_5");  // three cars
  level.Stroke({{-3, -5.5f}, {-3, -3}, {-1, -2}});
  level.Stroke({{3, -5.5f}, {3, -3}, {1, -2}});
  const auto bluePath = level.car(1).Path;
  const int painted = level.PaintedPixels();
  ASSERT_GT(painted, 0);
  level.Down({-3, -5.5f});  // red again
  EXPECT_LT(level.PaintedPixels(), painted / 4) << "only the new press's stamp is left";
  EXPECT_TRUE(level.car(0).Path.empty()) << "red starts a new path";
  EXPECT_EQ(level.car(1).Path, bluePath) << "blue keeps its recorded path";
  level.Up({-3, -4});
  EXPECT_EQ(level.game().gameState, GameState::DRAWING);
}

TEST(CarPathDriving, TheLastPathStartsEveryCarAndEachDrivesOnePointPerFrame) {
  Level level("CarPath_2");
  level.Stroke({{-1.5f, -5}, {-1.5f, -4.5f}});
  EXPECT_EQ(level.game().gameState, GameState::DRAWING);
  level.Stroke({{1.5f, -5}, {1.5f, -4.5f}, {1.5f, -4}});
  EXPECT_EQ(level.game().gameState, GameState::CAR_RUNNING);
  EXPECT_EQ(level.car(0).state, CarState::RUN);
  EXPECT_EQ(level.car(1).state, CarState::RUN);
  // Drawing is no longer accepted.
  level.Down({-1.5f, -5});
  EXPECT_FALSE(level.game().selectedCar);

  CarPathGame::Car& blue = level.car(1);
  const engine::Vec3 start = blue.transform().position();
  const engine::Vec3 target = blue.Path[0];
  level.Frame();
  EXPECT_EQ(blue.pointIndex, 1);
  // One smoothing step with frame time = smoothing time leaves 3 / 6.8 of the offset.
  const engine::Vec3 expected = target + (start - target) * (3.0f / 6.8f);
  EXPECT_NEAR(blue.transform().position().x, expected.x, 2e-3f);
  EXPECT_NEAR(blue.transform().position().z, expected.z, 2e-3f);
  level.Frame();
  EXPECT_EQ(blue.pointIndex, 2);
}

TEST(CarPathDriving, ACarOnItsOwnSpotParksAndAllParkedWins) {
  Level level("CarPath_1");
  level.Stroke({{0, -5}, {0, -2}, {0, 1}, {0, 3.8f}});
  ASSERT_EQ(level.game().gameState, GameState::CAR_RUNNING);
  ASSERT_TRUE(level.RunUntil([&] { return level.game().HasEnd(); }, 10));
  EXPECT_TRUE(level.game().HasWon());
  EXPECT_TRUE(level.car(0).HitGoal());
  EXPECT_EQ(level.car(0).state, CarState::IDLE);
  EXPECT_NEAR(level.car(0).transform().position().z, 3.8f, 1e-4f) << "moved onto the spot";
  ASSERT_NE(level.shipped().sound(), nullptr);
  EXPECT_TRUE(level_test::IsPlayingOneOf(*level.shipped().sound(), 5, 8)) << "a collect sound";
}

TEST(CarPathDriving, AnObstacleBlowsTheCarAwayAndTheLevelIsLost) {
  Level level("CarPath_2");
  level.Stroke({{-1.5f, -5}, {-1.5f, -3}, {-1.5f, 0}, {-1.5f, 3.8f}});  // straight into red's block
  level.Stroke({{1.5f, -5}, {3.4f, -1}, {3.4f, 0.5f}, {1.5f, 2}, {1.5f, 3.8f}});
  ASSERT_TRUE(level.RunUntil([&] { return level.car(0).state != CarState::RUN; }, 5));
  EXPECT_EQ(level.car(0).state, CarState::DIE);
  EXPECT_LT(level.car(0).transform().position().z, -0.25f) << "stopped at the block";
  ASSERT_NE(level.shipped().sound(), nullptr);
  EXPECT_TRUE(level_test::IsPlayingOneOf(*level.shipped().sound(), 2, 4)) << "a crash sound";
  level.Run(0.1);
  EXPECT_GT(level.car(0).rigBody->velocity().y, 0.1f) << "blown up and away";
  // The explosion shows where the car was hit.
  int puffs = 0;
  for (engine::Transform* child : level.game().transform().children())
    puffs += child->gameObject().name.rfind("Explosion", 0) == 0;
  EXPECT_EQ(puffs, 1);
  ASSERT_TRUE(level.RunUntil([&] { return level.game().HasEnd(); }, 10));
  EXPECT_TRUE(level.game().HasLost());
  EXPECT_TRUE(level.car(1).HitGoal()) << "the other car still parked";
}

// Red drives into blue's spot and is blown away; blue, drawn with a loop,
// is still driving then: the level ends, lost, only once blue has parked.
TEST(CarPathDriving, AWrongSpotBlowsTheCarAwayAndTheEndWaitsForEveryCar) {
  Level level("CarPath_2");
  level.Stroke({{-1.5f, -5}, {-1.5f, -2.6f}, {-3.4f, -1}, {-3.4f, 0.5f}, {-1.5f, 2}, {1.5f, 2.6f}, {1.5f, 3.8f}});
  level.Stroke({{1.5f, -5},
                {1.5f, -3},
                {3.8f, -3},
                {3.8f, -6},
                {1.5f, -6},
                {1.5f, -3},
                {3.8f, -3},
                {3.8f, -6},
                {1.5f, -6},
                {1.5f, -2.6f},
                {3.4f, -1},
                {3.4f, 0.5f},
                {1.5f, 2},
                {1.5f, 3.8f}});
  ASSERT_TRUE(level.RunUntil([&] { return level.car(0).state != CarState::RUN; }, 10));
  EXPECT_EQ(level.car(0).state, CarState::DIE);
  EXPECT_FALSE(level.car(0).HitGoal());
  EXPECT_EQ(level.car(1).state, CarState::RUN) << "blue is still on its way";
  EXPECT_FALSE(level.game().HasEnd());
  ASSERT_TRUE(level.RunUntil([&] { return level.game().HasEnd(); }, 10));
  EXPECT_TRUE(level.car(1).HitGoal());
  EXPECT_TRUE(level.game().HasLost());
}

TEST(CarPathDriving, ACartRidesItsWaypointsWhileTheLevelRuns) {
  Level level("CarPath_4");
  engine::GameObject* mover = level.shipped().engine().FindGameObject("Mover_0");
  ASSERT_NE(mover, nullptr);
  engine::Transform* cartTransform = mover->transform().Find("Cart");
  ASSERT_NE(cartTransform, nullptr);
  engine::GameObject* cart = &cartTransform->gameObject();
  const float x0 = cart->transform().position().x;
  level.Run(0.5);
  const float x1 = cart->transform().position().x;
  EXPECT_GT(std::abs(x1 - x0), 0.5f);
  level.Run(2);
  EXPECT_GE(cart->transform().position().x, -1.6f - 1e-3f);
  EXPECT_LE(cart->transform().position().x, 1.6f + 1e-3f);
}

bool IsColour(engine::Color32 c, engine::Color32 want) {
  return std::abs(c.r - want.r) < 16 && std::abs(c.g - want.g) < 16 && std::abs(c.b - want.b) < 16;
}

// Rendered from above: the drawn path shows in its car's colour on the
// ground, and the canvas is emptied on a redraw.
TEST(CarPathView, ThePathShowsInItsCarsColourOnTheGround) {
  Level level("CarPath_2");
  const engine::Color32 red{0xFF, 0x5A, 0x5F, 255};
  // View pixels: 180 x 320 over 9 x 16 ground units; screen up is +z.
  auto at = [&](const engine::Texture& t, float x, float z) { return t.GetPixel(int(90 + x * 20), int(160 + z * 20)); };
  EXPECT_FALSE(IsColour(at(level.View(), -3.4f, 0), red));
  level.Down({-1.5f, -5});
  level.Drag({-1.5f, -2.6f});
  level.Drag({-3.4f, -1});
  level.Drag({-3.4f, 0.5f});
  const engine::Texture& drawn = level.View();
  EXPECT_TRUE(IsColour(at(drawn, -3.4f, 0), red)) << "on the path";
  EXPECT_FALSE(IsColour(at(drawn, 3.4f, 0), red)) << "mirrored side";
  EXPECT_FALSE(IsColour(at(drawn, -3.4f, 2), red)) << "past its end";
  level.Up({-3.4f, 0.5f});
  level.Down({-1.5f, -5});
  EXPECT_FALSE(IsColour(at(level.View(), -3.4f, 0), red)) << "cleared by the redraw";
}

}  // namespace
}  // namespace carpath_test
