// The rubbing rules on a shipped level: the distance rule, rubs that stop
// and restart, the swap at completion and the win's timing.
#include <gtest/gtest.h>

#include "games/cleanerase/Game.h"
#include "games/cleanerase/RegisterCleanEraseTypes.h"
#include "tests/level_support/shipped_level.h"

namespace {

using State = CleanEraseGame::Game::STATE;

// Holds CleanErase_1 loaded and begun but with no HUD yet. The game stays in PREPARING until
// HudArrives(), so a test that wants its rub to count calls that before Down().
class Rug {
 public:
  Rug() : level_(60, [] { RegisterCleanEraseTypes(); }) {
    game_ = &level_.LoadGame<CleanEraseGame::Game>("CleanErase_1");
    game_->BeginGame(false);
  }
  CleanEraseGame::Game& game() { return *game_; }
  level_test::ShippedLevel& level() { return level_; }
  // Play starts as the HUD would start it.
  void HudArrives() { game_->OnHUDLoaded(nullptr); }
  void Down(engine::Vec2 at) { Send(&CleanEraseGame::Game::OnPointerDown, at); }
  void Enter(engine::Vec2 at) { Send(&CleanEraseGame::Game::OnPointerEnter, at); }
  void Drag(engine::Vec2 at) { Send(&CleanEraseGame::Game::OnDrag, at); }
  void ExitOrUp(engine::Vec2 at) { Send(&CleanEraseGame::Game::OnPointerExitOrUp, at); }

 private:
  void Send(void (CleanEraseGame::Game::*handler)(engine::BaseEventData*), engine::Vec2 at) {
    engine::PointerEventData event = level_test::PointerAt(at);
    (game_->*handler)(&event);
  }
  // Declared before game_, which is a plain pointer into the level loaded here and is valid only
  // as long as level_ lives.
  level_test::ShippedLevel level_;
  CleanEraseGame::Game* game_ = nullptr;
};

// Every drag adds 0.005 per world unit from where the rub started.
TEST(CleanEraseRub, EachDragAddsItsDistanceFromTheRubsStart) {
  struct Drag {
    engine::Vec2 to;
    float progression;  // after it
  };
  struct Case {
    const char* what;
    engine::Vec2 press;
    std::vector<Drag> drags;
  };
  // In the back and forth case (3, 4) lies 5 units from the press and adds 0.025, the return to
  // the press adds 0, and (-3, -4) adds 0.025 again: 0.05 in all. Summing the steps between drags
  // instead would give 15 units, or 0.075.
  const Case cases[] = {
      {"ten units right, three times", {0, 0}, {{{10, 0}, 0.05f}, {{10, 0}, 0.10f}, {{10, 0}, 0.15f}}},
      {"back and forth: not the step, the reach", {0, 0}, {{{3, 4}, 0.025f}, {{0, 0}, 0.025f}, {{-3, -4}, 0.05f}}},
      {"a drag onto the press adds nothing", {1, 1}, {{{1, 1}, 0}, {{1, 1}, 0}}},
      {"diagonal", {-2, -1}, {{{4, 7}, 0.05f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh level for each case, so progression starts at 0.
    Rug rug;
    rug.HudArrives();
    rug.Down(c.press);
    for (const Drag& drag : c.drags) {
      rug.Drag(drag.to);
      EXPECT_NEAR(rug.game().progression, drag.progression, 1e-5);
    }
  }
}

TEST(CleanEraseRub, TwentyDragsTenUnitsFromThePressCleanTheRug) {
  Rug rug;
  rug.HudArrives();
  rug.Down({0, 0});
  // Nineteen drags give 19 * 10 * 0.005 = 0.95, just short of complete; the twentieth reaches 1.
  for (int i = 0; i < 19; ++i) rug.Drag({10, 0});
  EXPECT_EQ(rug.game().state, State::RUGGING);
  EXPECT_TRUE(rug.game().ruggedObj->activeSelf());
  rug.Drag({10, 0});
  EXPECT_EQ(rug.game().state, State::FINISHED);
  EXPECT_FALSE(rug.game().ruggedObj->activeSelf()) << "the dirt goes";
  EXPECT_TRUE(rug.game().resultObj->activeSelf()) << "the clean result shows";
  EXPECT_TRUE(rug.game().pSystem->gameObject().activeSelf());
  EXPECT_TRUE(rug.game().pSystem->isPlaying());
  rug.Drag({10, 0});
  EXPECT_NEAR(rug.game().progression, 1.0f, 1e-5) << "rubbing after completion is ignored";
}

TEST(CleanEraseRub, NothingCountsBeforeTheHudIsThere) {
  Rug rug;
  rug.Down({0, 0});
  rug.Drag({10, 0});
  EXPECT_EQ(rug.game().state, State::PREPARING);
  EXPECT_EQ(rug.game().progression, 0);
  rug.HudArrives();
  rug.Drag({10, 0});
  EXPECT_EQ(rug.game().progression, 0) << "the press before the HUD started no rub";
}

TEST(CleanEraseRub, LeavingStopsTheRubAndComingBackStartsOneFromTheEntry) {
  Rug rug;
  rug.HudArrives();
  rug.Down({0, 0});
  rug.Drag({2, 0});
  rug.ExitOrUp({4, 0});
  // Were this drag counted, its 6 units from the press would add 0.03.
  rug.Drag({6, 0});
  EXPECT_NEAR(rug.game().progression, 0.01f, 1e-6) << "no drag counts outside";
  rug.Enter({3, 0});
  // Adds 2 * 0.005 = 0.01 to the 0.01 from before the exit. Measured from the old press it would
  // be 5 units, and the total 0.035.
  rug.Drag({5, 0});
  EXPECT_NEAR(rug.game().progression, 0.02f, 1e-6) << "2 units from the entry, not from the press";
}

TEST(CleanEraseRub, TheDirtIsWipedWhereTheFingerPasses) {
  Rug rug;
  rug.HudArrives();
  CleanEraseGame::DirtLayer& dirt = *rug.game().dirtLayer;
  const float before = dirt.Remaining();
  ASSERT_GT(before, 0.99f);
  const engine::Vec3 centre = dirt.transform().position();
  rug.Down({centre.x - 2, centre.y});
  // Steps of 0.25 are exact in binary, so the loop does reach x = 2. Its 17 drags sum to 34 units
  // from the press, a progression of 0.17, so the rug is not completed and the dirt object is not
  // switched off midway.
  for (float x = -2; x <= 2; x += 0.25f) rug.Drag({centre.x + x, centre.y});
  const float after = dirt.Remaining();
  EXPECT_LT(after, before - 0.03f);
  EXPECT_GT(after, 0.5f) << "only along the rub";
}

TEST(CleanEraseWin, TheWinComesOnTheFirstFrameMoreThanTwoSecondsAfterCompletion) {
  Rug rug;
  rug.HudArrives();
  // Setting progression by hand and calling UpdateProgress() completes the rug between frames, so
  // the wait is counted from a known point.
  rug.game().progression = 1;
  rug.game().UpdateProgress();
  ASSERT_EQ(rug.game().state, State::FINISHED);
  rug.level().Run(2.0);  // 120 frames of 1/60 s: exactly 2 s, not above
  EXPECT_FALSE(rug.game().HasEnd());
  // Frame 121 is the first to bring the time since completion above 2 s.
  rug.level().Frame();
  EXPECT_TRUE(rug.game().HasWon());
}

}  // namespace
