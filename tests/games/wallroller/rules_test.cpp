// The painter's rules on small walls built in code: how a swipe reads,
// where a slide stops and which tiles it paints, the turn between walls,
// skipped walls and the final spin that wins.
#include <cmath>

#include "games/wallroller/SlideRule.h"
#include "tests/games/wallroller/wall_fixture.h"

namespace wallroller_test {
namespace {

using engine::Vec3;

TEST(WallRollerSwipe, FingerMovementsReadAsSwipes) {
  struct Case {
    Vec3 d;
    std::optional<GESTURE> expected;
  } cases[] = {
      {{0.6f, 0.1f, 0}, GESTURE::RIGHT}, {{-0.6f, 0.59f, 0}, GESTURE::LEFT},
      {{0.1f, 0.7f, 0}, GESTURE::UP},    {{0, -0.5f, 0}, GESTURE::DOWN},  // exactly the least distance
      {{0.4f, 0.4f, 0}, GESTURE::UP},                                     // an exact diagonal counts as vertical
      {{0.4f, -0.4f, 0}, GESTURE::DOWN}, {{-0.4f, -0.4f, 0}, GESTURE::DOWN},
      {{0.49f, 0, 0}, std::nullopt},  // too short
      {{0.3f, 0.3f, 0}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(WallRollerGame::ReadSwipe(c.d, 0.5f), c.expected) << c.d.x << ", " << c.d.y;
}

// 4 × 3 walls; tile index = column × 3 + row (row 0 at the bottom):
//    2  5  8 11
//    1  4  7 10      W: a window (a decoration), S: the start tile
//    0  3  6  9
const std::vector<std::string> kWall = {"....", ".W..", "S..."};

TEST(WallRollerSlide, EachSwipePaintsTheTilesItCrossesUpToABlock) {
  struct Case {
    const char* what;
    std::vector<std::string> wall;
    std::vector<GESTURE> swipes;
    std::set<int> painted;
    int at;  // the painter's tile afterwards
  } cases[] = {
      {"right to the edge", kWall, {GESTURE::RIGHT}, {0, 3, 6, 9}, 9},
      {"up to the edge", kWall, {GESTURE::UP}, {0, 1, 2}, 2},
      {"down into the edge does nothing", kWall, {GESTURE::DOWN}, {0}, 0},
      {"left into the edge does nothing", kWall, {GESTURE::LEFT}, {0}, 0},
      {"up, then along the top row", kWall, {GESTURE::UP, GESTURE::RIGHT}, {0, 1, 2, 5, 8, 11}, 11},
      {"right, up and left round the edge",
       kWall,
       {GESTURE::RIGHT, GESTURE::UP, GESTURE::LEFT},
       {0, 3, 6, 9, 10, 11, 8, 5, 2},
       2},
      {"up and down a painted column counts nothing twice",
       kWall,
       {GESTURE::RIGHT, GESTURE::UP, GESTURE::DOWN, GESTURE::UP},
       {0, 3, 6, 9, 10, 11},
       11},
      {"there and back", kWall, {GESTURE::RIGHT, GESTURE::LEFT}, {0, 3, 6, 9}, 0},
      {"right into an adjacent window does nothing", {"....", "SW..", "...."}, {GESTURE::RIGHT}, {1}, 1},
      {"left stops beside the window", {"....", ".W.S", "...."}, {GESTURE::LEFT}, {10, 7}, 7},
      {"down a column stops above a window", {".S..", ".W..", "...."}, {GESTURE::DOWN}, {5}, 5},
      {"up from beside a window", {"....", ".W..", ".S.."}, {GESTURE::UP}, {3}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    House house({c.wall});
    ASSERT_TRUE(house.Settle());
    for (GESTURE g : c.swipes) {
      house.game().UpdateGesture(g);
      ASSERT_TRUE(house.Settle());
    }
    EXPECT_EQ(house.Painted(), c.painted);
    EXPECT_EQ(house.game().tilesCount, static_cast<int>(c.painted.size())) << "each tile counted once";
    EXPECT_EQ(house.game().characterPostionIndex, c.at);
    EXPECT_EQ(house.painter().transform().position(), house.game().items[c.at]->transform().position());
  }
}

// Passed tiles are painted as the painter crosses each whole unit; the
// destination no later than the frame it stops.
TEST(WallRollerSlide, PassedTilesArePaintedInOrderDuringTheSlide) {
  House house({kWall});
  ASSERT_TRUE(house.Settle());
  house.game().UpdateGesture(GESTURE::RIGHT);
  EXPECT_EQ(house.game().state, State::RUNNING);
  std::vector<int> order;
  while (house.game().state == State::RUNNING) {
    house.Frame();
    for (int tile : house.Painted())
      if (std::find(order.begin(), order.end(), tile) == order.end()) order.push_back(tile);
    ASSERT_LT(house.now(), 5);
  }
  EXPECT_EQ(order, (std::vector<int>{0, 3, 6, 9}));
  EXPECT_NEAR(house.painter().RUN_TIME, 3 * WallRollerGame::CharacterItem::MAX_RUN_TIME, 1e-6);
}

TEST(WallRollerInput, SwipesComeFromTheFirstFingerWhileWaiting) {
  House house({kWall});
  ASSERT_TRUE(house.Settle());
  house.Swipe({0, 0, 0}, {0.3f, 0.2f, 0});
  EXPECT_EQ(house.game().state, State::CHECK_GESTURE) << "too short";
  house.Swipe({0, 0, 0}, {2, 0, 0}, 1);
  EXPECT_EQ(house.game().state, State::CHECK_GESTURE) << "a second finger is ignored";
  house.Swipe({0, 0, 0}, {0, -2, 0});
  EXPECT_EQ(house.game().state, State::CHECK_GESTURE) << "a swipe into the edge does nothing";
  house.Swipe({0, 0, 0}, {0.6f, 0.6f, 0});
  EXPECT_EQ(house.game().state, State::RUNNING) << "a diagonal reads as up";
  EXPECT_EQ(house.game().characterPostionIndex, 2);
}

// The press point stays after a swipe: the finger still held when the
// painter stops swipes again, measured from the first press.
TEST(WallRollerInput, AHeldFingerSwipesAgainFromThePressPoint) {
  House house({kWall});
  ASSERT_TRUE(house.Settle());
  engine::PointerEventData e;
  e.pointerPressRaycast.worldPosition = e.pointerCurrentRaycast.worldPosition = {0, 0, 0};
  house.game().OnPointerDownOrEnter(&e);
  e.pointerCurrentRaycast.worldPosition = {0, 1, 0};
  house.game().OnPointerDrag(&e);  // up: 0 → 2
  ASSERT_TRUE(house.Settle());
  e.pointerCurrentRaycast.worldPosition = {0.7f, 0.8f, 0};
  house.game().OnPointerDrag(&e);  // still up from the press point: 2 cannot go higher
  EXPECT_EQ(house.game().state, State::CHECK_GESTURE);
  e.pointerCurrentRaycast.worldPosition = {1.5f, 0.8f, 0};
  house.game().OnPointerDrag(&e);  // now sideways from the press point: right along the top
  EXPECT_EQ(house.game().state, State::RUNNING);
  EXPECT_EQ(house.game().characterPostionIndex, 11);
  house.game().OnPointerUpOrExit(&e);
  ASSERT_TRUE(house.Settle());
  e.pointerCurrentRaycast.worldPosition = {0, -3, 0};
  house.game().OnPointerDrag(&e);
  EXPECT_EQ(house.game().state, State::CHECK_GESTURE) << "after the release drags do nothing";
}

// Each wall here is one column of two tiles: one swipe up paints it.
const std::vector<std::string> kTwoTiles = {".", "S"};

TEST(WallRollerWalls, AFinishedWallTurnsTheHouseAQuarterToTheNext) {
  House house({kTwoTiles, {".", "."}});
  ASSERT_TRUE(house.Settle());
  EXPECT_EQ(house.game().currentFaceID, 0);
  house.game().UpdateGesture(GESTURE::UP);
  ASSERT_TRUE(house.RunUntil(State::SWITCH_FACE));
  EXPECT_TRUE(house.painter().IsFinish());
  const double turnStart = house.now();
  ASSERT_TRUE(house.Settle());
  EXPECT_NEAR(house.now() - turnStart, WallRollerGame::Game::ROTATE_TIMER, 1.5 / 60);
  EXPECT_EQ(house.game().currentFaceID, 1);
  const Vec3 front = house.game().transform().rotation() * Vec3(1, 0, 0);
  EXPECT_NEAR(front.z, -1, 1e-5) << "the house turned 90° about up: its right side faces the viewer";
  // The second wall has no start point: the painter starts on its first tile.
  EXPECT_EQ(house.game().characterPostionIndex, 0);
  EXPECT_FALSE(house.painter().IsFinish());
  EXPECT_EQ(house.Painted(), (std::set<int>{0}));
  EXPECT_EQ(house.painter().transform().position(), house.game().items[0]->transform().position());
}

TEST(WallRollerWalls, AWallOfDecorationsIsSkippedWithAQuarterTurn) {
  House house({kTwoTiles, {"W", "W"}, kTwoTiles, kTwoTiles});
  ASSERT_TRUE(house.Settle());
  house.game().UpdateGesture(GESTURE::UP);
  ASSERT_TRUE(house.RunUntil(State::SWITCH_FACE));
  ASSERT_TRUE(house.Settle());
  EXPECT_EQ(house.game().currentFaceID, 2) << "wall 1 holds nothing to paint";
  const Vec3 right = house.game().transform().rotation() * Vec3(1, 0, 0);
  EXPECT_NEAR(right.x, -1, 1e-4) << "two quarter turns";
}

TEST(WallRollerWalls, TheFourthWallSpinsTheHouseRaisesTheCameraAndWins) {
  House house({kTwoTiles});
  const Vec3 cameraStart = house.camera().position();
  for (int wall = 0; wall < 4; ++wall) {
    ASSERT_TRUE(house.Settle()) << wall;
    house.game().UpdateGesture(GESTURE::UP);
  }
  ASSERT_TRUE(house.RunUntil(State::RESULT));
  const double resultStart = house.now();
  const engine::Quat before = house.game().transform().rotation();
  while (!house.game().HasWon() && house.now() - resultStart < 2.9) house.Frame();
  EXPECT_FALSE(house.game().HasWon()) << "the spin lasts six half-seconds";
  ASSERT_TRUE([&] {
    while (!house.game().HasWon() && house.now() - resultStart < 3.1) house.Frame();
    return house.game().HasWon();
  }());
  EXPECT_FALSE(house.game().HasLost());
  // Five quarter turns and one eighth: 495°, the same as 135°.
  const engine::Quat spun = glm::inverse(before) * house.game().transform().rotation();
  const Vec3 x = spun * Vec3(1, 0, 0);
  EXPECT_NEAR(x.x, std::cos(glm::radians(135.0f)), 1e-3);
  EXPECT_NEAR(std::abs(x.z), std::sin(glm::radians(135.0f)), 1e-3);
  const Vec3 moved = house.camera().position() - cameraStart;
  EXPECT_NEAR(glm::distance(moved, house.game().cameraOffset), 0, 1e-3) << "the camera rose by its offset";
  const Vec3 forward = house.camera().rotation() * Vec3(0, 0, 1);
  EXPECT_NEAR(glm::degrees(std::asin(-forward.y)), 15.5, 0.05) << "and tipped down";
}

}  // namespace
}  // namespace wallroller_test
