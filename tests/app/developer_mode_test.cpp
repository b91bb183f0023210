/*
 * Checks the console commands that developer mode adds to the game application. The fixture starts
 * a run of four level names, installs its hooks, enables the mode and keeps the console this made.
 * The tests type command lines through Run, then look at the list position, the level name, the
 * save bytes and the hook counters. The goto, next and prev commands count a win instead of moving
 * on by themselves, so a test calls NextLevel afterwards to complete the move.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "engine/platform/device.h"

namespace {

using appcore_test::AppTest;

class DeveloperModeTest : public AppTest {
 protected:
  DeveloperModeTest() {
    StartRun({"A", "B", "C", "D"});
    // The hooks must be set before EnableDebugMode: that call turns the ads off and lets the other
    // module add its "extra" command.
    app->links.turnOffAds = [this] { ++adsOff; };
    app->links.showMediationDebugger = [this] { ++mediationScreens; };
    app->links.addConsoleCommands = [](engine::Console& c) {
      c.RegisterCommand(
          "extra", [](const engine::ConsoleArgs&) {}, 0, 0, "From another module");
    };
    app->EnableDebugMode();
    console = app->terminal.Get();
    game = engine::GameObject::Create("Level")->AddComponent<engine::Component>();
    app->SetCurrentGame(game);
  }
  // Gives false when the argument count is wrong. A command that ran but refused its argument
  // still gives true, and the refusal is then the console's last line.
  bool Run(const std::string& line) { return console->Execute(line); }

  engine::Console* console = nullptr;
  engine::Component* game = nullptr;
  int adsOff = 0;
  int mediationScreens = 0;
};

// The constructor already enabled the mode, so the call in here is the second: the ads hook stays
// at one call and the terminal stays the same object.
TEST_F(DeveloperModeTest, EnablingMakesTheTerminalOnce) {
  ASSERT_NE(console, nullptr);
  EXPECT_EQ(console->gameObject().name, "Terminal");
  EXPECT_EQ(console->transform().parent(), &app->transform());
  EXPECT_TRUE(console->showButtons);
  EXPECT_TRUE(console->rightAlignButtons);
  EXPECT_NE(console->FindCommand("extra"), nullptr);
  app->EnableDebugMode();
  EXPECT_EQ(adsOff, 1);
  EXPECT_EQ(app->terminal.Get(), console);
  EXPECT_FALSE(console->IsOpen());
  app->ShowTerminal();
  EXPECT_EQ(console->state(), engine::ConsoleState::OpenSmall);
}

TEST_F(DeveloperModeTest, CommandsHaveTheirArgumentCountsAndHelp) {
  const struct {
    std::string name;
    int minArgs, maxArgs;
    std::string help;
  } cases[] = {
      {"goto", 1, 2, "Go to level"},
      {"next", 0, 0, "Go to next level"},
      {"prev", 0, 0, "Go to previous level"},
      {"reset", 0, 0, "Reset game"},
      {"clear_save", 0, 0, "Clear save"},
      {"whoami", 0, 0, "Get current level's name"},
      {"set_res", 2, 2, "Set resolution"},
      {"reset_res", 0, 0, "Reset resolution"},
      {"hide_hud", 0, 0, "Hide HUD"},
      {"show_hud", 0, 0, "Show HUD"},
      {"show_mediation", 0, 0, "Show mediation"},
  };
  for (const auto& c : cases) {
    const engine::ConsoleCommand* command = console->FindCommand(c.name);
    ASSERT_NE(command, nullptr) << c.name;
    EXPECT_EQ(command->minArgs, c.minArgs) << c.name;
    EXPECT_EQ(command->maxArgs, c.maxArgs) << c.name;
    EXPECT_EQ(command->help, c.help) << c.name;
  }
}

// The two wins move the list from A past B to C while the test level is played, so the list
// resumes at C. A test level has no place in the list, hence index -1.
TEST_F(DeveloperModeTest, GotoPlaysTheChosenLevelThenReturns) {
  EXPECT_FALSE(Run("goto"));
  EXPECT_FALSE(Run("goto X 1 2"));
  EXPECT_TRUE(Run("goto \"Test Level\" 42"));
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(app->GetLevelName(), "Test Level");
  EXPECT_EQ(app->GetLevelNumber(), 42);
  EXPECT_EQ(app->GetLevelIndex(), -1);
  app->NextLevel();  // the win of the running level: now at the test level
  EXPECT_TRUE(app->isAtTestLevel);
  EXPECT_EQ(app->GetLevelName(), "Test Level");
  app->NextLevel();  // the test level won: back to the list
  EXPECT_FALSE(app->isAtTestLevel);
  EXPECT_EQ(app->GetLevelName(), "C");
  EXPECT_EQ(app->testLevelNumber, -1);
}

TEST_F(DeveloperModeTest, GotoWithoutNumberShowsARandomNumberInRange) {
  Run("goto Z");
  for (int i = 0; i < 50; ++i) {
    // The number is asked for repeatedly because it is random when goto got none; one call could
    // land inside 1 to 3 by luck.
    const int n = app->GetLevelNumber();
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 3);
  }
  EXPECT_TRUE(Run("goto Z not-a-number"));
  EXPECT_EQ(console->lines().back(), "The level number must be an integer: not-a-number");
  EXPECT_EQ(app->testLevelName, "Z");
}

TEST_F(DeveloperModeTest, NextAndPrevMoveThroughTheList) {
  Run("next");
  EXPECT_EQ(wins, 1);
  app->NextLevel();
  app->NextLevel();  // position 2 (C)
  // A win moves one place forward, so prev has to step back two: from 2 to 0, and the NextLevel
  // below then lands on 1, which is B.
  Run("prev");
  EXPECT_EQ(app->levelIndexPos, 0);
  EXPECT_EQ(wins, 2);
  app->NextLevel();
  EXPECT_EQ(app->GetLevelName(), "B");
  app->levelIndexPos = 3;  // D, the last
  Run("next");
  EXPECT_EQ(wins, 2);  // nothing after the last level
  app->levelIndexPos = 0;
  Run("prev");
  EXPECT_EQ(app->levelIndexPos, 0);
}

// Position -1 stands before the list, so the next advance reaches A without recording a finished
// level: the save is version 1 with count 0.
TEST_F(DeveloperModeTest, ResetThenAdvanceLandsOnTheFirstNameWithAnEmptySave) {
  app->NextLevel();
  app->NextLevel();
  ASSERT_EQ(app->savedLevelHashes.size(), 2u);
  Run("goto T");
  Run("reset");
  EXPECT_EQ(app->testLevelName, "");
  EXPECT_EQ(app->levelIndexPos, -1);
  EXPECT_EQ(app->GetLevelName(), "");
  app->NextLevel();
  EXPECT_EQ(app->levelIndexPos, 0);
  EXPECT_EQ(app->GetLevelName(), "A");
  EXPECT_EQ(app->GetLevelNumber(), 1);
  EXPECT_EQ(ProgressBytes(), (std::vector<uint8_t>{1, 0, 0, 0}));
}

TEST_F(DeveloperModeTest, LastLevelStartsTheListOver) {
  app->levelIndexPos = 3;
  EXPECT_TRUE(app->NextLevel());
  EXPECT_EQ(app->levelIndexPos, 0);
  EXPECT_TRUE(app->savedLevelHashes.empty());
  EXPECT_EQ(ProgressBytes(), (std::vector<uint8_t>{1, 0, 0, 0}));
}

TEST_F(DeveloperModeTest, ClearSaveKeepsTheCurrentLevel) {
  // With A and B finished, the second run lists just C and D, so position 0 means C. Once the save
  // is cleared the same level must still be current. Positions outside the list count too: 5 gives
  // the last name and -1 the first.
  const struct {
    int finished;  // levels finished before
    int position;  // levelIndexPos then
    std::string level;
  } cases[] = {{2, 0, "C"}, {2, 1, "D"}, {0, 2, "C"}, {2, 5, "D"}, {0, -1, "A"}};
  for (const auto& c : cases) {
    std::filesystem::remove(ProgressFile());
    StartRun({"A", "B", "C", "D"});
    for (int i = 0; i < c.finished; ++i) app->NextLevel();
    // This second start reads the save back, which drops the finished names from the list.
    StartRun({"A", "B", "C", "D"});
    app->EnableDebugMode();
    app->levelIndexPos = c.position;
    // Goes through app->terminal because console still holds the pointer taken in the constructor,
    // before these StartRun calls.
    app->terminal->Execute("clear_save");
    EXPECT_TRUE(app->savedLevelHashes.empty());
    EXPECT_EQ(app->GetLevelName(), c.level) << c.finished << " " << c.position;
  }
}

TEST_F(DeveloperModeTest, WhoamiHudAndMediation) {
  app->levelIndexPos = 1;
  Run("whoami");
  EXPECT_EQ(console->lines().back(), "B");
  Run("hide_hud");
  Run("show_hud");
  EXPECT_EQ(huds, (std::vector<bool>{false, true}));
  Run("show_mediation");
  EXPECT_EQ(mediationScreens, 1);
}

TEST_F(DeveloperModeTest, SetResolutionForcesARatioAndResetRestores) {
  // The device facts are changed in place and put back at the end. The checks between are EXPECTs,
  // which do not leave the test early, so the restoring line is reached even when one fails.
  const engine::DeviceFacts saved = engine::Device();
  engine::Device().screenWidth = 720;
  engine::Device().screenHeight = 1280;
  const struct {
    std::string line;
    int width, height;
    float ratio;
  } cases[] = {
      {"set_res 9 20", 576, 1280, 0.45f},  // narrower: keep the height
      {"set_res 3 4", 720, 960, 0.75f},    // wider: keep the width
      {"set_res 9 16", 720, 1280, -1},     // the captured ratio: restore
      {"set_res 1 2", 640, 1280, 0.5f},   {"reset_res", 720, 1280, -1},
  };
  // Sizes are worked out from the captured 720 x 1280, not from the size the previous command
  // left: 1280 * 0.45 = 576, then 720 / 0.75 = 960. A ratio of -1 means none is forced.
  for (const auto& c : cases) {
    EXPECT_TRUE(Run(c.line));
    EXPECT_EQ(engine::Device().screenWidth, c.width) << c.line;
    EXPECT_EQ(engine::Device().screenHeight, c.height) << c.line;
    EXPECT_FLOAT_EQ(app->debugScreenRatio, c.ratio) << c.line;
  }
  EXPECT_EQ(app->originalScreenWidth, 720);
  EXPECT_FLOAT_EQ(app->originalScreenRatio, 0.5625f);
  Run("set_res 0 5");
  EXPECT_EQ(console->lines().back(), "set_res needs two positive numbers");
  engine::Device() = saved;
}

}  // namespace
