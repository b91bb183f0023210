// The whole game in-process, booted from the start-up scene against the
// local API server: a lost level is reloaded in place of a result screen.
// No shipped mini-game has a lose rule of its own, so the test ends the
// running game with SetLose(), the call every lose rule makes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "tests/program_support/ApiServerProcess.h"
#include "tests/program_support/DrawgameRun.h"
#include "app/GameApplication.h"
#include "engine/core/engine.h"
#include "engine/platform/data_paths.h"
#include "engine/scene/scene_index.h"
#include "engine/scene/scene_manager.h"
#include "games/legspin/Game.h"
#include "main/EngineSetup.h"
#include "main/GameSetup.h"
#include "play/GameView.h"
#include "services/config/GameInfo.h"
#include "ui/UIManager.h"

namespace {

using Lumetta::GameApplication;

LegSpinGame::Game* RunningGame() {
  if (!GameApplication::HasInstance()) return nullptr;
  auto* game = dynamic_cast<LegSpinGame::Game*>(GameApplication::Instance()->currentGame.Get());
  return game && game->IsRunning() ? game : nullptr;
}

GameView* ActiveGameView() {
  UIManager* views = UIManager::Instance();
  return views ? views->GetActiveView<GameView>(UILayer::FOREGROUND) : nullptr;
}

// Runs frames until `done` holds, at most `seconds` of virtual time; each
// frame also gives the upload threads `realPause` of wall time.
bool RunUntil(engine::Engine& engine, const std::function<bool()>& done, double seconds,
              std::chrono::milliseconds realPause = std::chrono::milliseconds(0)) {
  const double end = engine.time().unscaledTime + seconds;
  while (!done()) {
    if (engine.time().unscaledTime > end) return false;
    engine.Frame();
    if (realPause.count() > 0) std::this_thread::sleep_for(realPause);
  }
  return true;
}

TEST(PlayLoopRetry, ALostLevelIsReloadedWithItsHudAndNoCompletion) {
  const auto folder = FreshTestFolder();
  ApiServerProcess server(folder / "server");
  ASSERT_NE(server.Port(), 0) << "the API server printed no ready line";
  const auto package = PackageWithLevels(folder, {"LegSpin_1", "LegSpin_2"});
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::SetPackageDataPath(package);
  engine::SetPersistentDataPath(folder / "game");
  engine::SceneIndex::SetPackageRoot(package.string());

  engine::Engine engine(engine::EngineSettings{.virtualTime = true, .fps = 60, .seed = 1});
  drawgame::RegisterEngineTypes();
  drawgame::RegisterGameTypes();
  drawgame::ConnectBootServices();
  std::string error;
  ASSERT_TRUE(Lumetta::SDK::GameInfo::ApplyOverrides(server.BaseUrl(), "", &error)) << error;
  drawgame::AddEngineSystems();
  drawgame::LoadPackageSettings(package.string());
  ASSERT_NE(engine::SceneManager::Get().LoadScene("Boot"), nullptr);

  // The first start pushes the HUD; the game keeps it once the view stack has loaded it.
  ASSERT_TRUE(RunUntil(engine, [] { return RunningGame() && RunningGame()->hud; }, 30))
      << "the first level never began with its HUD";
  LegSpinGame::Game* lost = RunningGame();
  UIView* hud = lost->hud.Get();
  lost->SetLose();

  // The view shows the lose icon, then loads the same scene again and begins its new game.
  ASSERT_TRUE(RunUntil(engine, [lost] { return RunningGame() && RunningGame() != lost; }, 20))
      << "the lost level was not started again";
  LegSpinGame::Game* retry = RunningGame();
  GameView* view = ActiveGameView();
  ASSERT_NE(view, nullptr) << "the game view stays on top: no result screen";
  EXPECT_EQ(view->levelName, "LegSpin_1");
  EXPECT_EQ(view->state, GameView::State::RUN);
  EXPECT_EQ(GameApplication::Instance()->GetLevelIndex(), 1) << "a loss does not advance the list";
  EXPECT_EQ(retry->hud.Get(), hud) << "the retried game keeps the HUD";

  // Each start of the level is an attempt; a loss is no completion.
  ASSERT_TRUE(RunUntil(engine, [&server] { return server.Events("level_attempts_1").size() >= 2; }, 10,
                       std::chrono::milliseconds(5)))
      << "the retry's attempt never reached the server";
  EXPECT_EQ(server.Events("level_attempts_1").size(), 2u);
  EXPECT_EQ(server.Events("completed_level_1").size(), 0u);
  EXPECT_EQ(server.Events("level_attempts_2").size(), 0u);
}

}  // namespace
