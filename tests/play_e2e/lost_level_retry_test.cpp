// The whole game in-process, booted from the start-up scene against the
// local API server: a level lost by the player's own strokes is reloaded in
// place of a result screen. The strokes are played through the touch input
// and the event system, as a finger would draw them: legs too short to step
// over the gap of LegSpin_4, so the climber drops into the level's dead zone.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "engine/core/engine.h"
#include "engine/input/touch_script.h"
#include "engine/scene/scene_manager.h"
#include "games/legspin/Character.h"
#include "games/legspin/Game.h"
#include "games/legspin/Legs.h"
#include "levelflow/GameView.h"
#include "play/GeneralHUD.h"
#include "tests/play_e2e/InProcessGame.h"
#include "tests/program_support/ApiServerProcess.h"
#include "tests/program_support/DrawgameRun.h"
#include "ui/UIManager.h"

namespace {

using Lumetta::GameApplication;

LegSpinGame::Game* CurrentLegSpinGame() {
  if (!GameApplication::HasInstance()) return nullptr;
  return dynamic_cast<LegSpinGame::Game*>(GameApplication::Instance()->currentGame.Get());
}

LegSpinGame::Game* RunningGame() {
  LegSpinGame::Game* game = CurrentLegSpinGame();
  return game && game->IsRunning() ? game : nullptr;
}

GameView* ActiveGameView() {
  UIManager* views = UIManager::Instance();
  return views ? views->GetActiveView<GameView>(UILayer::FOREGROUND) : nullptr;
}

// A small shallow leg (screen pixels, 51 wide: 0.3 of the stored bot's
// leg) drawn every 1.5 s: it rolls the climber to the gap at x = 5 within
// about 13 s but cannot bridge it.
std::vector<engine::ScriptedEvent> ShortLegStrokes() {
  const nlohmann::json stroke = {{300, 800}, {309, 788}, {324, 782}, {342, 788}, {351, 800}};
  nlohmann::json script = nlohmann::json::array();
  for (int k = 0; k < 40; ++k) script.push_back({{"t", 0.5 + 1.5 * k}, {"stroke", stroke}, {"duration", 0.3}});
  std::vector<engine::ScriptedEvent> events;
  std::string error;
  EXPECT_TRUE(engine::ParseTouchScript(script.dump(), events, error)) << error;
  return events;
}

TEST(PlayLoopRetry, ALevelLostByPlayedStrokesIsReloadedWithItsHudAndNoCompletion) {
  const auto folder = FreshTestFolder();
  const auto package = PackageWithLevels(folder, {"LegSpin_4", "LegSpin_5"});
  ApiServerProcess server(folder / "server", LevelsConfigFile(folder));
  ASSERT_NE(server.Port(), 0) << "the API server printed no ready line";
  UseGameFolders(package, folder / "game");
  engine::Engine engine(engine::EngineSettings{.virtualTime = true, .fps = 60, .seed = 1});
  std::string error;
  ASSERT_TRUE(PrepareGame(package, server.BaseUrl(), error)) << error;
  engine::TouchScript* finger = &engine::TouchScript::Get();
  ASSERT_NE(engine::SceneManager::Get().LoadScene("Boot"), nullptr);

  // The first start pushes the HUD; the game keeps it once the view stack has
  // loaded it. The boot asks the server for its configuration: the frames
  // give the answer real time to arrive within the boot's waiting time.
  ASSERT_TRUE(RunUntil(
      engine, [] { return RunningGame() && RunningGame()->hud; }, 30, std::chrono::milliseconds(1)))
      << "the first level never began with its HUD";
  LegSpinGame::Game* lost = RunningGame();
  auto* hud = dynamic_cast<GeneralHUD*>(lost->hud.Get());
  ASSERT_NE(hud, nullptr) << "LegSpin plays under the general HUD";
  ASSERT_TRUE(hud->target);
  EXPECT_FALSE(hud->target->gameObject().activeInHierarchy()) << "a level without targets shows no target counter";

  finger->Append(ShortLegStrokes());
  ASSERT_TRUE(RunUntil(
      engine, [lost] { return CurrentLegSpinGame() != lost || lost->HasEnd(); }, 60))
      << "the short legs never lost the level";
  ASSERT_EQ(CurrentLegSpinGame(), lost);
  EXPECT_TRUE(lost->HasLost()) << "the climber should drop into the dead zone, not win; hub at x "
                               << lost->character->legs->transform().position().x;
  finger->DropPending();

  // The view shows the lose icon, then loads the same scene again and begins its new game.
  ASSERT_TRUE(RunUntil(
      engine, [lost] { return RunningGame() && RunningGame() != lost; }, 20))
      << "the lost level was not started again";
  LegSpinGame::Game* retry = RunningGame();
  GameView* view = ActiveGameView();
  ASSERT_NE(view, nullptr) << "the game view stays on top: no result screen";
  EXPECT_EQ(view->levelName, "LegSpin_4");
  EXPECT_EQ(view->state, GameView::State::RUN);
  EXPECT_EQ(GameApplication::Instance()->GetLevelIndex(), 1) << "a loss does not advance the list";
  EXPECT_EQ(retry->hud.Get(), hud) << "the retried game keeps the HUD";
  EXPECT_FALSE(hud->target->gameObject().activeInHierarchy()) << "nor does the retry show a target counter";

  // Each start of the level is an attempt; a loss is no completion.
  ASSERT_TRUE(RunUntil(
      engine, [&server] { return server.Events("level_attempts_1").size() >= 2; }, 10, std::chrono::milliseconds(5)))
      << "the retry's attempt never reached the server";
  EXPECT_EQ(server.Events("level_attempts_1").size(), 2u);
  EXPECT_EQ(server.Events("completed_level_1").size(), 0u);
  EXPECT_EQ(server.Events("level_attempts_2").size(), 0u);
}

}  // namespace
