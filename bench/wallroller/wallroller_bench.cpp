// One frame of each shipped WallRoller level while its bot input plays it
// (swipes through the event system, slides, painting, wall turns), headless:
// virtual clock, null renderer (render preparation included), the engine's
// systems as the program adds them. The level scene is loaded on its own
// and begun directly, without the start-up scene around it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/input/touch_script.h"
#include "engine/platform/data_paths.h"
#include "engine/scene/scene_manager.h"
#include "games/wallroller/Game.h"
#include "main/EngineSetup.h"
#include "main/GameSetup.h"

namespace {

void BM_WallRollerFrame(benchmark::State& state) {
  const std::filesystem::path content = std::filesystem::path(DG_BINARY_DIR) / "content";
  engine::SetPackageDataPath(content);
  engine::SceneIndex::SetPackageRoot(content.string());
  static const bool registered = [] {
    drawgame::RegisterEngineTypes();
    drawgame::RegisterGameTypes();
    return true;
  }();
  (void)registered;
  engine::Engine engine{engine::EngineSettings{.virtualTime = true}};
  auto* touches = engine.AddSystem(std::make_unique<engine::TouchScript>(std::vector<engine::ScriptedEvent>{}));
  drawgame::AddEngineSystems();
  drawgame::LoadPackageSettings(content.string());
  const std::string level = "WallRoller_" + std::to_string(state.range(0));
  engine::SceneManager::Get().LoadScene(level);
  auto games = engine.FindObjectsOfType<WallRollerGame::Game>();
  if (games.size() != 1) return state.SkipWithError("the level holds no WallRoller game");
  WallRollerGame::Game& game = *games.front();
  game.BeginGame(false);
  std::vector<engine::ScriptedEvent> bot;
  std::string error;
  if (!engine::TouchScript::Load((content / "Bots" / (level + ".json")).string(), bot, error))
    return state.SkipWithError(error.c_str());
  touches->Append(std::move(bot));
  engine.RunFrames(90);  // past the first wall's start
  for (auto _ : state) engine.Frame();
  state.counters["walls"] = game.currentFaceID;
  state.counters["won"] = game.HasWon();
}
// 600 frames (10 s of play): swipes, slides, painting and at least one turn.
BENCHMARK(BM_WallRollerFrame)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond)->Iterations(600)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
