// The rope against rocks: pulled past a corner it bends there (the corner
// moved 0.005 outwards), pulled back it lets go, pulled into a side the
// handle stops at the side. Paths are walked in small drag steps, as a
// finger moves.
#include <ostream>

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "tests/games/ropeslide/rope_level_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;
constexpr float O = RopeSlide::Box::offset;

struct WrapCase {
  const char* name;
  std::vector<rope_test::RockDef> rocks;
  Vec2 start;
  std::vector<Vec2> finger;  // where the finger goes after pressing the handle
  std::vector<Vec3> rope;    // the rope afterwards: fixed start, bends, handle
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

// One 2 × 2 rock at the origin; two 1 × 2 rocks side by side at x = ∓1.5.
const std::vector<rope_test::RockDef> kOne = {{{0, 0}, {2, 2}}};
const std::vector<rope_test::RockDef> kTwo = {{{-1.5f, 0}, {1, 2}}, {{1.5f, 0}, {1, 2}}};

const WrapCase kCases[] = {
    {"OverTheTopRightCorner", kOne, {-3, 3}, {{2, 3}, {2, -3}}, {{-3, 3, 0}, {1 + O, 1 + O, 0}, {2, -3, 0}}},
    {"UnderTheBottomLeftCorner", kOne, {-3, 3}, {{-3, -3}, {3, -3}}, {{-3, 3, 0}, {-1 - O, -1 - O, 0}, {3, -3, 0}}},
    {"FromTheOtherSideRoundTheBottomLeftCorner",
     kOne,
     {3, -3},
     {{-2, -3}, {-2, 3}},
     {{3, -3, 0}, {-1 - O, -1 - O, 0}, {-2, 3, 0}}},
    {"PulledBackLetsGoOfTheCorner", kOne, {-3, 3}, {{2, 3}, {2, -3}, {2, 3}}, {{-3, 3, 0}, {2, 3, 0}}},
    {"PulledBackTheOtherWayLetsGoToo", kOne, {3, -3}, {{-2, -3}, {-2, 3}, {-2, -3}}, {{3, -3, 0}, {-2, -3, 0}}},
    {"StraightIntoTheLeftSideStopsThere", kOne, {-3, 0.5f}, {{0, 0.5f}}, {{-3, 0.5f, 0}, {-1, 0.5f, 0}}},
    {"StraightIntoTheTopSideStopsThere", kOne, {0.5f, 3}, {{0.5f, 0}}, {{0.5f, 3, 0}, {0.5f, 1, 0}}},
    {"StraightIntoTheRightSideStopsThere", kOne, {3, -0.5f}, {{0, -0.5f}}, {{3, -0.5f, 0}, {1, -0.5f, 0}}},
    {"StraightIntoTheBottomSideStopsThere", kOne, {-0.5f, -3}, {{-0.5f, 0}}, {{-0.5f, -3, 0}, {-0.5f, -1, 0}}},
    {"OverTheFirstRockAndUnderTheSecond",
     kTwo,
     {-4, 0},
     {{-4, 3}, {0, 3}, {0, -3}, {4, -3}},
     {{-4, 0, 0}, {-2 - O, 1 + O, 0}, {-1 + O, 1 + O, 0}, {1 - O, -1 - O, 0}, {4, -3, 0}}},
    {"FromTheRightOverTheSecondRockAndUnderTheFirst",
     kTwo,
     {4, 0},
     {{4, 3}, {0, 3}, {0, -3}, {-4, -3}},
     {{4, 0, 0}, {2 + O, 1 + O, 0}, {1 - O, 1 + O, 0}, {-1 + O, -1 - O, 0}, {-4, -3, 0}}},
    {"FromTheRightEveryBendLetsGoWhenPulledBack",
     kTwo,
     {4, 0},
     {{4, 3}, {0, 3}, {0, -3}, {-4, -3}, {0, -3}, {0, 3}, {4, 3}},
     {{4, 0, 0}, {4, 3, 0}}},
    {"EveryBendLetsGoWhenPulledBack",
     kTwo,
     {-4, 0},
     {{-4, 3}, {0, 3}, {0, -3}, {4, -3}, {0, -3}, {0, 3}, {-4, 3}},
     {{-4, 0, 0}, {-4, 3, 0}}},
};

class RopeWrap : public rope_test::RopeLevel, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(RopeWrap, TheRopeBendsOnlyAtOffsetCornersItIsPulledPast) {
  const WrapCase& c = GetParam();
  RopeSlide::Game& game = Build(c.start, {10, -10}, c.rocks);
  game.PressAt({c.start, 0});
  DragThrough(c.finger);
  ASSERT_EQ(game.positions.size(), c.rope.size()) << ::testing::PrintToString(game.positions);
  for (size_t i = 0; i < c.rope.size(); ++i) {
    EXPECT_NEAR(game.positions[i].x, c.rope[i].x, 1e-4) << "point " << i;
    EXPECT_NEAR(game.positions[i].y, c.rope[i].y, 1e-4) << "point " << i;
  }
  EXPECT_EQ(line_->positions, game.positions) << "the line shows the rope";
  EXPECT_EQ(handle_->transform().position(), game.positions.back()) << "the handle is the rope's end";
}

INSTANTIATE_TEST_SUITE_P(Paths, RopeWrap, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Of two rocks that both meet the rope's last segment, only the first in
// scene order changes the rope in one drag event.
class RopeAgainstRocks : public rope_test::RopeLevel {};

TEST_F(RopeAgainstRocks, OnlyTheFirstRockInSceneOrderActsInOneDragEvent) {
  RopeSlide::Game& game = Build({-4, 0}, {10, -10}, {{{0, 0}, {1, 1}}, {{-2, 0}, {1, 1}}});
  game.PressAt({-4, 0, 0});
  game.DragTo({3, 0, 0});  // one jump through both rocks
  ASSERT_EQ(game.positions.size(), 2u);
  EXPECT_NEAR(game.positions.back().x, -0.5f, 1e-5) << "stopped at the first rock's left side, not the nearer rock's";
}

// A rock with a picture takes the picture's drawn size less 0.06 (the
// outline's margin); its rope corners follow from that.
TEST_F(RopeAgainstRocks, ARockWithAPictureTakesItsDrawnSizeLessTheMargin) {
  engine::GameObject* rock = engine::GameObject::Create("Rock");
  rock->SetActive(false);
  rock->transform().SetPosition({1, 1, 0});
  rock->transform().SetLocalScale({2, 1, 1});
  auto* display = rock->AddComponent<engine::SpriteRenderer>();
  display->sprite = std::make_shared<engine::Texture>(128, 64);  // 1.28 × 0.64 at 100 pixels per unit
  auto* box = rock->AddComponent<RopeSlide::Box>();
  rock->SetActive(true);
  EXPECT_NEAR(box->sizeX, 2.5f, 1e-5);
  EXPECT_NEAR(box->sizeY, 0.58f, 1e-5);
  EXPECT_NEAR(box->topRightWithOffset.x, 1 + 1.25f + O, 1e-5);
  EXPECT_NEAR(box->topRightWithOffset.y, 1 + 0.29f + O, 1e-5);
  EXPECT_NEAR(box->bottomLeftWithOffset.x, 1 - 1.25f - O, 1e-5);
}

}  // namespace
