// The rules of the dance: rows, strokes, dances, the result and the music.
#include <set>

#include "engine/anim/animator.h"
#include "engine/platform/data_paths.h"
#include "games/gesturedance/GestureRow.h"
#include "tests/games/gesturedance/level_fixture.h"

namespace gesturedance_test {
namespace {

using GestureDanceGame::DrawGestureRow;
using GestureDanceGame::Game;
using GestureDanceGame::GESTURES;
using GestureDanceGame::RowSeed;

TEST(GestureDanceRows, RowsHoldOneToMaxIconsCentredUnderTheirParent) {
  for (const char* name : {"GestureDance_1", "GestureDance_3"}) {
    SCOPED_TRACE(name);
    Level level(name);
    Game& game = level.game();
    ASSERT_TRUE(level.RunUntilState(State::PLAYING));
    // Taken before the first row so that the loop can show that only x moves; the height set in
    // the level must survive each new row.
    const glm::vec3 rowAt = game.gestureParent->localPosition();
    std::set<size_t> sizes;
    for (int i = 0; i < 200; ++i) {
      game.GenerateGestures();
      const size_t n = game.gestureItems.size();
      sizes.insert(n);
      ASSERT_GE(n, 1u);
      ASSERT_LE(n, static_cast<size_t>(game.MaxItemsOnOneRound));
      // Icons stand at 0, W, 2W and so on from the parent, so moving the parent left by half that
      // span centres the row. With three icons it sits at -W and the middle icon lands on 0; with
      // two it sits at -W/2.
      EXPECT_FLOAT_EQ(game.gestureParent->localPosition().x, -(static_cast<float>(n) - 1) * Game::ITEM_WIDTH * 0.5f);
      EXPECT_EQ(game.gestureParent->localPosition().y, rowAt.y);
      for (size_t k = 0; k < n; ++k) {
        const GestureDanceGame::GestureItem& icon = *game.gestureItems[k];
        EXPECT_FLOAT_EQ(icon.transform().localPosition().x, static_cast<float>(k) * Game::ITEM_WIDTH);
        EXPECT_TRUE(icon.gameObject().activeSelf());
        EXPECT_EQ(icon.gestureIcon->sprite, game.gestureIcons[static_cast<size_t>(icon.Gesture())]);
      }
      // The icons go back to the pool by hand because no stroke clears this row. The list itself
      // is left alone: the size limit above holds on the next pass only if GenerateGestures starts
      // it afresh.
      for (const auto& icon : game.gestureItems) game.gesturePool->Deactive(&icon->gameObject());
    }
    // Every size was already held within 1 and the maximum, so that many distinct sizes can only
    // be all of them. The rows are random, so cutting the 200 passes raises the chance of missing
    // one.
    EXPECT_EQ(sizes.size(), static_cast<size_t>(game.MaxItemsOnOneRound)) << "every row length appears";
  }
}

TEST(GestureDanceRows, TheLevelSeedDecidesTheRowsOnlyUnderTheReproducibleRunSeed) {
  // A fresh generator on each call makes the result depend on the two seeds alone, and six rows
  // make a chance match between different seeds unlikely.
  auto rows = [](int levelSeed, uint64_t runSeed) {
    engine::Random random;
    random.Seed(RowSeed(levelSeed, runSeed));
    std::vector<std::vector<GESTURES>> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(DrawGestureRow(random, 4));
    return drawn;
  };
  // The reference skips RowSeed and seeds with the level's number directly, so equality below
  // shows that run seed 1 leaves the level seed in charge.
  auto levelOnly = [](int levelSeed) {
    engine::Random random;
    random.Seed(static_cast<uint64_t>(levelSeed));
    std::vector<std::vector<GESTURES>> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(DrawGestureRow(random, 4));
    return drawn;
  };
  EXPECT_EQ(rows(11, 1), levelOnly(11)) << "headless runs draw what the stored bot strokes expect";
  EXPECT_EQ(rows(11, 1), rows(11, 1));
  EXPECT_NE(rows(11, 1698765432109876ull), rows(11, 1)) << "a clock-seeded run draws other rows";
  // These run seeds differ by one, so even the smallest step of the run seed has to change the
  // rows.
  EXPECT_NE(rows(11, 1698765432109876ull), rows(11, 1698765432109877ull));
}

TEST(GestureDanceRows, WithOneItemPerRoundTheRowParentSitsAtZero) {
  Level level("GestureDance_2", 60, [](Game& game) { game.MaxItemsOnOneRound = 1; });
  Game& game = level.game();
  ASSERT_TRUE(level.RunUntilState(State::PLAYING));
  for (int i = 0; i < 50; ++i) {
    game.GenerateGestures();
    ASSERT_EQ(game.gestureItems.size(), 1u);
    // The centring gives -(1 - 1) * W / 2, which may come out as negative zero; EXPECT_EQ compares
    // with ==, so either zero passes.
    EXPECT_EQ(game.gestureParent->localPosition().x, 0.0f);
    game.gesturePool->Deactive(&game.gestureItems.front()->gameObject());
  }
}

TEST(GestureDanceRows, ARowBelowOneIconPerRoundIsReadAsOne) {
  Level level("GestureDance_1", 60, [](Game& game) { game.MaxItemsOnOneRound = 0; });
  ASSERT_TRUE(level.RunUntilState(State::PLAYING));
  // This is the row the game dealt on its own way to PLAYING; the test never calls
  // GenerateGestures.
  EXPECT_EQ(level.game().gestureItems.size(), 1u);
}

TEST(GestureDanceRows, EachStrokeRemovesAtMostTheFirstMatchingIcon) {
  Level level("GestureDance_3");
  Game& game = level.game();
  ASSERT_TRUE(level.RunUntilState(State::PLAYING));
  // Redraws until the row is long enough, which ends only if the level allows three icons. The
  // size checks below expect exactly three, so they also rely on this level allowing no more than
  // that.
  while (game.gestureItems.size() < 3) {
    for (const auto& icon : game.gestureItems) game.gesturePool->Deactive(&icon->gameObject());
    game.GenerateGestures();
  }
  game.gestureItems[0]->SetGesture(GESTURES::CHECK);
  game.gestureItems[1]->SetGesture(GESTURES::O);
  game.gestureItems[2]->SetGesture(GESTURES::CHECK);
  // Kept as a plain pointer because the icon moves from index 2 to 1 and then leaves the list, yet
  // is inspected after that. This works because the pool switches icons off and keeps the object.
  GestureDanceGame::GestureItem* secondCheck = game.gestureItems[2].Get();

  // Matching is exact: lower case or a trailing blank does not count as CHECK, and a name that is
  // not in the row removes nothing.
  for (const char* ignored : {"", "check", "SQUARE", "CHECK "}) {
    game.ProcessGesture(ignored);
    EXPECT_EQ(game.gestureItems.size(), 3u) << '"' << ignored << '"';
  }
  game.ProcessGesture("CHECK");
  ASSERT_EQ(game.gestureItems.size(), 2u);
  EXPECT_EQ(game.gestureItems[1].Get(), secondCheck) << "the first CHECK goes first";
  EXPECT_EQ(game.state, State::PLAYING);
  // The row is now O, CHECK, so this stroke has to reach past the O: icons need not be cleared
  // from left to right.
  game.ProcessGesture("CHECK");
  ASSERT_EQ(game.gestureItems.size(), 1u);
  EXPECT_EQ(game.gestureItems[0]->Gesture(), GESTURES::O);
  EXPECT_FALSE(secondCheck->gameObject().activeSelf()) << "back in the pool";
  game.ProcessGesture("O");
  EXPECT_EQ(game.state, State::DANCE) << "a cleared row dances";
}

// Strokes go through the stroke rule: more than 10 points, taken only when
// pressed in PLAYING.
TEST(GestureDanceStrokes, OnlyStrokesOfMoreThanTenPointsPressedWhilePlayingCount) {
  struct Case {
    const char* what;
    int points;
    State pressedIn;
    bool removesIcon;
  };
  const Case cases[] = {
      {"a tap", 1, State::PLAYING, false},
      {"ten points", 10, State::PLAYING, false},
      {"eleven points", 11, State::PLAYING, true},
      {"forty points", 40, State::PLAYING, true},
      {"forty points pressed while preparing", 40, State::PREPARING, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level level("GestureDance_1");
    Game& game = level.game();
    ASSERT_TRUE(level.RunUntilState(State::PLAYING));
    const GESTURES shown = game.gestureItems.front()->Gesture();
    // Written straight to the field, not through SetState, so the row and the timers are not
    // disturbed by a state change.
    game.state = c.pressedIn;
    const std::vector<glm::vec2> stroke = GestureStroke(shown, c.points);
    engine::PointerEventData down;
    down.pointerPressRaycast.worldPosition = {stroke[0].x, stroke[0].y, 0};
    game.OnPointerDown(&down);
    game.state = State::PLAYING;  // the row is up by the time the finger moves
    // The press carries point 0 and the drags the rest: ten points are a press and nine drags,
    // eleven a press and ten drags. A tap has no drag at all.
    for (size_t i = 1; i < stroke.size(); ++i) {
      engine::PointerEventData drag;
      drag.pointerCurrentRaycast.worldPosition = {stroke[i].x, stroke[i].y, 0};
      game.OnDrag(&drag);
    }
    engine::PointerEventData up;
    game.OnPointerUp(&up);
    // An empty list stands for one removed icon only because this level's row holds a single icon;
    // with two, a counted stroke would leave one behind.
    EXPECT_EQ(game.gestureItems.empty(), c.removesIcon);
    EXPECT_FALSE(game.stroke.isTouchdown);
  }
}

TEST(GestureDanceStrokes, EventsThatAreNotPointerEventsAreIgnored) {
  Level level("GestureDance_1");
  Game& game = level.game();
  ASSERT_TRUE(level.RunUntilState(State::PLAYING));
  // The game is in PLAYING, so a refused press can only be due to the event itself.
  engine::BaseEventData notPointer;
  game.OnPointerDown(&notPointer);
  game.OnPointerDown(nullptr);
  EXPECT_FALSE(game.stroke.isTouchdown);
}

TEST(GestureDanceDance, TheDanceNeverRepeatsTheMoveBefore) {
  Level level("GestureDance_1");
  Game& game = level.game();
  ASSERT_TRUE(level.RunUntilState(State::PLAYING));
  std::set<int> seen;
  // -1 means no dance has been chosen yet, so the first pass cannot clash with it.
  int previous = game.animationIndex;
  EXPECT_EQ(previous, -1);
  for (int i = 0; i < 300; ++i) {
    // Switching states by hand picks a new move on each pass without waiting for the dance to run
    // out.
    game.SetState(State::PLAYING);
    game.SetState(State::DANCE);
    ASSERT_NE(game.animationIndex, previous);
    ASSERT_GE(game.animationIndex, 0);
    ASSERT_LT(game.animationIndex, Game::MAX_ANIMATIONS);
    level.Frame();
    EXPECT_EQ(game.wizard->currentStateName(), "Dance" + std::to_string(game.animationIndex)) << "trigger fired";
    seen.insert(game.animationIndex);
    previous = game.animationIndex;
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(Game::MAX_ANIMATIONS));
}

// At 4 frames a second the tickers add up to exactly 2 s: the fade, the
// dances and the result must end there too.
TEST(GestureDanceResult, TheWinComesTwoSecondsAfterTheResultBeginsAfterTheLastDance) {
  for (double fps : {60.0, 50.0, 4.0}) {
    SCOPED_TRACE(fps);
    Level level("GestureDance_2", fps);
    Game& game = level.game();
    const double dt = level.frameTime();
    int dances = 0;
    double resultAt = -1;
    // The 60 s limit turns a level that gets stuck into a failed HasWon check instead of an
    // endless loop.
    while (!game.HasEnd() && level.now() < 60) {
      if (game.state == State::PLAYING) level.ClearRow();
      if (game.state == State::DANCE) {
        const double danceAt = level.now();
        ++dances;
        ASSERT_TRUE(level.RunUntil([&] { return game.state != State::DANCE; }, 5));
        // A dance may overrun by one frame but not fall short: at 4 frames a second it may last
        // WAIT_TIME to WAIT_TIME + 0.25 s. The 1e-4 absorbs rounding in the summed frame times.
        EXPECT_GE(level.now() - danceAt, Game::WAIT_TIME - 1e-4);
        EXPECT_LE(level.now() - danceAt, Game::WAIT_TIME + dt + 1e-4);
        if (game.state == State::RESULT) {
          resultAt = level.now() - dt;  // entered during the frame just run
          EXPECT_EQ(dances, game.MaxRounds) << "the result follows the last dance";
          EXPECT_TRUE(game.duck->gameObject().activeSelf());
          EXPECT_FALSE(game.HasEnd());
        }
        // Goes round without running a frame, so the state just entered is handled at the moment
        // it is seen and the next dance is timed from its start.
        continue;
      }
      level.Frame();
    }
    ASSERT_TRUE(game.HasWon());
    ASSERT_GE(resultAt, 0);
    const double wonAt = level.now() - dt;
    EXPECT_NEAR(wonAt - resultAt, Game::WAIT_TIME, dt + 1e-4);
    // The check above would accept a win up to a frame early; this one rules that out.
    EXPECT_GE(wonAt - resultAt, Game::WAIT_TIME - 1e-4);
  }
}

TEST(GestureDanceMusic, TheDanceMusicCrossFadesInAndOutWithoutTouchingTheSettings) {
  Level level("GestureDance_1");
  Game& game = level.game();
  ASSERT_TRUE(game.discoMusic);
  EXPECT_TRUE(game.discoMusic->isPlaying());
  EXPECT_EQ(game.discoMusic->outputGroup, "Ambience");
  ASSERT_TRUE(level.RunUntil([&] { return game.ticker >= 1.0f; }, 5));
  // Halfway through the 2 s fade both groups meet at 80 * 0.5 - 80 = -40 dB, one rising and one
  // falling. A frame at 60 per second moves them by about 0.67 dB, so 1.5 allows for two.
  EXPECT_NEAR(Level::Level_dB(SoundSystem::AMB_VOLUME), 80 * 0.5f - 80, 1.5f);
  EXPECT_NEAR(Level::Level_dB(SoundSystem::MUSIC_VOLUME), 80 * 0.5f - 80, 1.5f);
  ASSERT_TRUE(level.RunUntilState(State::PLAYING));
  EXPECT_NEAR(Level::Level_dB(SoundSystem::AMB_VOLUME), 0, 1e-3);
  EXPECT_NEAR(Level::Level_dB(SoundSystem::MUSIC_VOLUME), -80, 1e-3);

  ASSERT_TRUE(level.RunUntil(
      [&] {
        if (game.state == State::PLAYING) level.ClearRow();
        return game.HasEnd();
      },
      30));
  EXPECT_FALSE(game.discoMusic);
  EXPECT_NEAR(Level::Level_dB(SoundSystem::AMB_VOLUME), 0, 1e-3);
  EXPECT_NEAR(Level::Level_dB(SoundSystem::MUSIC_VOLUME), 0, 1e-3);
  // The fades work on the mixer levels; the player's stored volumes must come out unchanged.
  EXPECT_EQ(level.sound().setting.musicVolume, 1.0f);
  EXPECT_EQ(level.sound().setting.ambVolume, 1.0f);
}

TEST(GestureDanceMusic, EndingTheGameMidLevelStopsTheDanceMusicAndRestoresTheBackgroundMusic) {
  Level level("GestureDance_1");
  Game& game = level.game();
  ASSERT_TRUE(level.RunUntilState(State::PLAYING));
  // Fetched before EndGame empties the game's reference, so the source can still be asked whether
  // it plays.
  engine::AudioSource* disco = game.discoMusic.Get();
  game.EndGame(false);
  EXPECT_FALSE(disco->isPlaying());
  EXPECT_FALSE(game.discoMusic);
  // No frame has run since EndGame, so the background music must be back at once, not through a
  // fade.
  EXPECT_NEAR(Level::Level_dB(SoundSystem::MUSIC_VOLUME), 0, 1e-3);
}

TEST(GestureDanceLoading, WithoutItsTemplatesTheGameWaitsInPreparing) {
  // Declared before the level so that the folder outlives the game that is pointed at it.
  const appcore_test::TempDataDir empty;
  Level level("GestureDance_1", 60, [&](Game&) { engine::SetPackageDataPath(empty.path()); });
  Game& game = level.game();
  // Ten seconds is far beyond the 2 s fade, so it is the templates that hold the game back, while
  // the cross-fade still completes.
  EXPECT_FALSE(level.RunUntil([&] { return game.state != State::PREPARING; }, 10));
  EXPECT_FALSE(game.stroke.isGestureDataLoaded);
  EXPECT_NEAR(Level::Level_dB(SoundSystem::AMB_VOLUME), 0, 1e-3) << "the dance music fully up";
  EXPECT_NEAR(Level::Level_dB(SoundSystem::MUSIC_VOLUME), -80, 1e-3);
}

}  // namespace
}  // namespace gesturedance_test
