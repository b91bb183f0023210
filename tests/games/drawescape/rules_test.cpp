// The DrawEscape rules on the shipped levels and on small worlds built in
// them: walker release timing, drawing only while playing, the pen marker
// ending a line at terrain, turning at walls, stable contact with a drawn
// line, and the counting that wins or loses early.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/edge_collider2d.h"
#include "sound/SoundSystem.h"
#include "tests/games/drawescape/escape_fixture.h"

namespace drawescape_test {
namespace {

using DrawEscapseGame::Character;
using DrawEscapseGame::Game;

TEST(DrawEscapeRules, WalkersLeaveAfterOneSecondThenEveryHalfSecond) {
  Level level("DrawEscape_5");      // six walkers
  level.Block(-3.0, -2.8, 0.5, 3);  // a wall keeps them on the starting ledge
  Game& game = level.game();
  ASSERT_EQ(game.characters.size(), 6u);
  const double start = level.now();
  std::vector<double> released;
  while (level.now() - start < 4.5) {
    level.Frame();
    while (static_cast<int>(released.size()) < game.characterIndex) {
      released.push_back(level.now() - start);
      EXPECT_TRUE(game.characters[released.size() - 1]->gameObject().activeSelf());
    }
  }
  ASSERT_EQ(released.size(), 6u);
  // One second of preparation (the first walker leaves on the first frame
  // of play), then one walker each time the timer passes 0.5 s; the timer
  // counts whole frames, so each gap is 0.5 s rounded up to a frame.
  EXPECT_NEAR(released[0], 1.0 + 1.0 / 60, 1.0 / 60 + 1e-6);
  for (size_t i = 1; i < released.size(); ++i)
    EXPECT_NEAR(released[i] - released[i - 1], 0.5 + 1.0 / 60, 1.0 / 60 + 1e-6) << "walker " << i;
}

}  // namespace
}  // namespace drawescape_test

namespace drawescape_test {
namespace {

// A drawn line as the game makes it, through `points` (the press itself is
// not recorded, so the first point is dragged over once more).
void DrawnLine(Level& level, std::vector<engine::Vec2> points) {
  points.insert(points.begin(), points.front());
  level.Stroke(points);
  ASSERT_FALSE(level.Lines().empty()) << "the stroke became a line";
}

struct RampCase {
  const char* name;
  float degrees;
};

class WalkOnDrawnLine : public ::testing::TestWithParam<RampCase> {};

// Walkers move by setting their position each frame on a dynamic body; on a
// drawn line (flat, a ramp up to 20°, or down) that must keep a steady
// contact: no falling state, no turning back, and progress at the walking
// speed all along. (Steeper ramps push a walker back: it turns round.)
TEST_P(WalkOnDrawnLine, ContactStaysSteadyAndTheWalkerKeepsGoing) {
  Level level("DrawEscape_1");
  level.Run(1.2);  // drawing needs the playing state
  const float rise = std::tan(GetParam().degrees * 3.14159265f / 180);
  const engine::Vec2 from(-3, 4), to(3, 4 + 6 * rise);
  DrawnLine(level, {from, (from + to) * 0.5f, to});
  Character& walker = level.Walker({from.x + 0.5f, from.y + 0.5f * rise + 0.3f});
  std::vector<Character::STATE> states;
  const float startX = walker.transform().position().x;
  level.Run(0.4);  // settles on the line
  const double start = level.now();
  for (int frame = 0; frame < 150; ++frame) {
    level.Frame();
    states.push_back(walker.state);
  }
  for (size_t i = 0; i < states.size(); ++i) ASSERT_NE(states[i], Character::STATE::FALL) << "frame " << i;
  EXPECT_GT(walker.direction.x, 0) << "it never turned back";
  const float walked = walker.transform().position().x - startX;
  EXPECT_GT(walked, 0.8f * walker.speed * static_cast<float>(level.now() - start) *
                        std::cos(GetParam().degrees * 3.14159265f / 180));
}

INSTANTIATE_TEST_SUITE_P(Slopes, WalkOnDrawnLine,
                         ::testing::Values(RampCase{"Flat", 0}, RampCase{"Up10", 10}, RampCase{"Up20", 20},
                                           RampCase{"Down25", -25}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drawescape_test

namespace drawescape_test {
namespace {

TEST(DrawEscapeRules, DrawingStartsOnlyOnceWalkersAreReleased) {
  Level level("DrawEscape_1");
  level.Stroke({{-1, 2}, {0, 2}, {1, 2}});  // during the first second
  EXPECT_TRUE(level.Lines().empty());
  level.Run(1.2);
  level.Stroke({{-1, 2}, {0, 2}, {1, 2}});
  EXPECT_EQ(level.Lines().size(), 1u);
}

TEST(DrawEscapeRules, APressAndReleaseWithoutDragMakesNoGround) {
  Level level("DrawEscape_1");
  level.Run(1.2);
  level.Down({0, 2});
  level.Frame();
  level.Up({0, 2});
  EXPECT_TRUE(level.Lines().empty());
  EXPECT_TRUE(level.game().stroke.positions.empty());
  EXPECT_FALSE(level.game().stroke.canDraw);
}

// The pen marker is a kinematic trigger that follows the finger: reaching
// terrain it ends the line there, and the drags after it draw nothing
// until the finger presses again.
TEST(DrawEscapeRules, ThePenEndsTheLineAtTerrain) {
  Level level("DrawEscape_1");  // the right ledge spans x 1.5 ... 4.5 below y 0
  level.Run(1.2);
  level.Down({0, 1});
  for (float x = 0; x <= 1.0f; x += 0.25f) {
    level.Frame();
    level.Drag({x, 1});
  }
  // Down into the ledge: the pen enters it after the next physics step.
  for (float y = 1; y > -1.0f; y -= 0.25f) {
    level.Frame();
    level.Drag({2.0f, y});
  }
  level.Run(0.1);
  ASSERT_EQ(level.Lines().size(), 1u) << "the line ended at the ledge";
  EXPECT_FALSE(level.game().stroke.canDraw);
  level.Drag({3, -2});
  level.Frame();
  level.Up({3, -2});
  EXPECT_EQ(level.Lines().size(), 1u) << "nothing more until a new press";
  const auto* edge = level.Lines()[0]->GetComponent<engine::EdgeCollider2D>();
  ASSERT_NE(edge, nullptr);
  for (const engine::Vec2& p : edge->points) EXPECT_GT(p.y, -0.3f) << "no point deep inside the ledge";
}

TEST(DrawEscapeRules, AWalkerBlockedByAWallTurnsBackMirrored) {
  Level level("DrawEscape_1");
  level.Block(-4, 4, 3, 3.5);   // a floor high above the level
  level.Block(1, 1.5, 3.5, 5);  // and a wall on it
  Character& walker = level.Walker({0, 3.8f});
  const float scaleX = walker.transform().localScale().x;
  ASSERT_TRUE(level.RunUntil([&] { return walker.direction.x < 0; }, 3)) << "it turned at the wall";
  EXPECT_LT(walker.transform().position().x, 1 - 0.2f) << "in front of the wall";
  EXPECT_EQ(walker.transform().localScale().x, -scaleX) << "its picture is mirrored";
  const float x = walker.transform().position().x;
  level.Run(0.5);
  EXPECT_LT(walker.transform().position().x, x - 0.4f) << "and walks the other way";
}

struct CountCase {
  const char* name;
  int walkers, target;
  std::string events;  // 'a' an arrival, 'l' a loss, in order
  int endsAfter;       // events after which the game has ended (0: still running after all)
  bool won;
};

class Counting : public ::testing::TestWithParam<CountCase> {};

TEST_P(Counting, TheLevelEndsWhenEveryoneIsCountedOrTooFewRemain) {
  const CountCase& c = GetParam();
  Level level("DrawEscape_1");
  Game& game = level.game();
  game.MaxTarget = c.target;
  game.characters.clear();
  std::vector<Character*> walkers;
  for (int i = 0; i < c.walkers; ++i) {
    walkers.push_back(&level.Walker({-3.0f + i, 5}));
    game.characters.emplace_back(walkers.back());
  }
  for (size_t i = 0; i < c.events.size(); ++i) {
    ASSERT_TRUE(game.IsRunning()) << "still running before event " << i;
    if (c.events[i] == 'a') walkers[i]->SetState(Character::STATE::FINISH);
    else walkers[i]->SetState(Character::STATE::DEAD);
    const bool ended = !game.IsRunning();
    EXPECT_EQ(ended, c.endsAfter == static_cast<int>(i) + 1) << "after event " << i;
    if (ended) break;
  }
  if (c.endsAfter) {
    EXPECT_EQ(game.HasWon(), c.won);
  } else {
    EXPECT_TRUE(game.IsRunning());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Counting,
                         ::testing::Values(CountCase{"AllOfThreeArrive", 3, 3, "aaa", 3, true},
                                           CountCase{"FourOfFiveWithALossBetween", 5, 4, "aalaa", 5, true},
                                           CountCase{"SecondLossOfFiveForFourLosesAtOnce", 5, 4, "alal", 4, false},
                                           CountCase{"ThirdLossOfSevenForFiveLosesAtOnce", 7, 5, "llaal", 5, false},
                                           CountCase{"EnoughArrivedButOneStillOnTheWay", 4, 2, "aal", 0, false},
                                           CountCase{"ASecondLossOfThreeForTwoLeavesTooFew", 3, 2, "lal", 3, false},
                                           CountCase{"TheLastWalkerLostAfterEnoughArrivedWins", 3, 2, "aal", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drawescape_test

namespace drawescape_test {
namespace {

// Which of the sound ids `from` … `to` some player is sounding now.
bool PlayingOneOf(Level& level, ExSoundIDs from, ExSoundIDs to) {
  SoundSystem* sound = level.shipped().sound();
  if (!sound) return false;
  for (engine::AudioSource* player : level.shipped().engine().FindObjectsOfType<engine::AudioSource>())
    for (int id = static_cast<int>(from); id <= static_cast<int>(to); ++id)
      if (player->isPlaying() && player->clip && id < static_cast<int>(sound->clips.size()) &&
          player->clip == sound->clips[id])
        return true;
  return false;
}

TEST(DrawEscapeRules, ArrivalsAndLossesPlayTheirSounds) {
  Level level("DrawEscape_1");
  Character& home = level.Walker({-3, 5});
  Character& lost = level.Walker({-2, 5});
  level.game().characters = {engine::Ref<Character>(&home), engine::Ref<Character>(&lost)};
  level.game().MaxTarget = 1;
  EXPECT_FALSE(PlayingOneOf(level, ExSoundIDs::SFX_COLLECT_ITEM_1, ExSoundIDs::SFX_COLLECT_ITEM_4));
  home.SetState(Character::STATE::FINISH);
  EXPECT_TRUE(PlayingOneOf(level, ExSoundIDs::SFX_COLLECT_ITEM_1, ExSoundIDs::SFX_COLLECT_ITEM_4));
  lost.SetState(Character::STATE::DEAD);
  EXPECT_TRUE(PlayingOneOf(level, ExSoundIDs::SFX_IMPACT_HARD_1, ExSoundIDs::SFX_IMPACT_HARD_3));
  EXPECT_FALSE(lost.gameObject().activeSelf()) << "a lost walker leaves the scene";
  EXPECT_TRUE(level.game().HasWon()) << "one of two home, one needed";
}

}  // namespace
}  // namespace drawescape_test
