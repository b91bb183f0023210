// One frame of each shipped DrawAround level while its bot plays it:
// logic, the 2D world, animation and render preparation on the headless
// engine (virtual clock, null renderer). The level scene is loaded on its
// own and begun; 90 frames of its bot input run first, so the pen is down
// and drawing, obstacles move and the guide scrolls when measuring starts.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/touch_script.h"
#include "engine/platform/data_paths.h"
#include "engine/scene/scene_index.h"
#include "engine/scene/scene_manager.h"
#include "games/drawaround/Game.h"
#include "main/EngineSetup.h"
#include "main/GameSetup.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(DG_BINARY_DIR) / "content";

struct Level {
  engine::Engine engine{engine::EngineSettings{.virtualTime = true}};
  DrawAround::Game* game = nullptr;

  explicit Level(const std::string& name) {
    engine::SetPackageDataPath(kContent);
    engine::SceneIndex::SetPackageRoot(kContent.string());
    static const bool registered = [] {
      drawgame::RegisterEngineTypes();
      drawgame::RegisterGameTypes();
      return true;
    }();
    (void)registered;
    auto* touches = engine.AddSystem(std::make_unique<engine::TouchScript>(std::vector<engine::ScriptedEvent>{}));
    drawgame::AddEngineSystems();
    drawgame::LoadPackageSettings(kContent.string());
    engine::SceneManager::Get().LoadScene(name);
    const auto games = engine.FindObjectsOfType<DrawAround::Game>();
    if (games.size() != 1) return;
    game = games.front();
    game->BeginGame(false);
    std::vector<engine::ScriptedEvent> events;
    std::string error;
    engine::TouchScript::Load((kContent / "Bots" / (name + ".json")).string(), events, error);
    touches->Append(std::move(events));
    engine.RunFrames(90);
  }
};

void BM_DrawAroundFrame(benchmark::State& state) {
  const std::string name = "DrawAround_" + std::to_string(state.range(0));
  Level level(name);
  if (!level.game) {
    state.SkipWithError((name + ": no DrawAround game in the scene").c_str());
    return;
  }
  for (auto _ : state) level.engine.Frame();
  float drawn = 0;
  for (const auto& shape : level.game->shapes) drawn += shape ? shape->curDistance : 0;
  state.counters["running"] = level.game->IsRunning();
  state.counters["drawn"] = drawn;  // world units traced by the end: the pen really drew

}
// 120 frames (2 s) stay inside every level: the quickest is won after about 5 s.
BENCHMARK(BM_DrawAroundFrame)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond)->Iterations(120)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
