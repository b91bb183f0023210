// Every shipped level is won by its stored bot strokes, through the touch
// script, the event system, the drawing area and the recognizer.
#include "engine/anim/animator.h"
#include "games/gesturedance/GestureRow.h"
#include "tests/games/gesturedance/level_fixture.h"

namespace gesturedance_test {
namespace {

TEST(GestureDanceLevels, EachLevelIsWonByItsBot) {
  for (const char* name : {"GestureDance_1", "GestureDance_2", "GestureDance_3", "GestureDance_4", "GestureDance_5"}) {
    SCOPED_TRACE(name);
    Level level(name);
    GestureDanceGame::Game& game = level.game();
    const double begin = level.now();
    level.PlayBot(name);
    ASSERT_TRUE(level.RunUntil([&] { return game.HasEnd(); }, 120))
        << "stuck in state " << static_cast<int>(game.state) << " round " << game.currentRound;
    EXPECT_TRUE(game.HasWon());
    EXPECT_EQ(game.currentRound, game.MaxRounds);
    // Two seconds of fade, one dance per round and the result, at the least.
    EXPECT_GE(level.now() - begin, 2.0 + 2.0 * game.MaxRounds + 2.0);
    EXPECT_FALSE(game.wizard->gameObject().activeSelf());
    EXPECT_TRUE(game.duck->gameObject().activeSelf());
    EXPECT_FALSE(game.discoMusic);
  }
}

TEST(GestureDanceLevels, RoundsAndRowsGrowFromLevelToLevel) {
  int previousRounds = 0, previousItems = 0;
  for (const char* name : {"GestureDance_1", "GestureDance_2", "GestureDance_3"}) {
    Level level(name);
    EXPECT_GT(level.game().MaxRounds, previousRounds) << name;
    EXPECT_GT(level.game().MaxItemsOnOneRound, previousItems) << name;
    EXPECT_EQ(level.game().gestureIcons.size(), 6u) << name;
    previousRounds = level.game().MaxRounds;
    previousItems = level.game().MaxItemsOnOneRound;
  }
}

// Rows cannot hold more than three icons on the screen's width, so the last
// levels grow by rounds and by rows that are full: every row they draw
// holds three icons, and the level asks for more strokes than the one before.
TEST(GestureDanceLevels, TheLastLevelsAskForMoreRoundsOfFullRows) {
  size_t previousStrokes = 0;
  for (const char* name : {"GestureDance_3", "GestureDance_4", "GestureDance_5"}) {
    SCOPED_TRACE(name);
    size_t strokes = 0;
    bool allFull = true;
    Level level(name, 60, [&](GestureDanceGame::Game& game) {
      engine::Random random(static_cast<uint64_t>(game.randomSeed));
      for (int round = 0; round < game.MaxRounds; ++round) {
        const size_t icons = GestureDanceGame::DrawGestureRow(random, game.MaxItemsOnOneRound).size();
        strokes += icons;
        allFull = allFull && icons == 3;
      }
    });
    EXPECT_GT(strokes, previousStrokes);
    if (std::string(name) != "GestureDance_3") {
      EXPECT_TRUE(allFull) << name;
    }
    previousStrokes = strokes;
  }
}

}  // namespace
}  // namespace gesturedance_test
