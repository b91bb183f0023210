// One frame of each shipped Manicure level while its bot input plays it,
// headless (virtual clock, null renderer, render preparation included), the
// level scene loaded on its own and begun directly. Two phases: the
// trimming (cutter moves, trigger contacts, ray casts) and the painting of
// the first layer (stamps into the CPU canvas: the frames that paint).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/input/touch_script.h"
#include "engine/platform/data_paths.h"
#include "engine/scene/scene_manager.h"
#include "games/manicure/Game.h"
#include "main/EngineSetup.h"
#include "main/GameSetup.h"

namespace {

using State = ManicureGame::Game::STATE;

// Frames of level `level` from the state `from` on, `state.iterations()` of them.
void Play(benchmark::State& state, State from) {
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
  const std::string level = "Manicure_" + std::to_string(state.range(0));
  engine::SceneManager::Get().LoadScene(level);
  auto games = engine.FindObjectsOfType<ManicureGame::Game>();
  if (games.size() != 1) return state.SkipWithError("the level holds no Manicure game");
  ManicureGame::Game& game = *games.front();
  game.BeginGame(false);
  std::vector<engine::ScriptedEvent> bot;
  std::string error;
  if (!engine::TouchScript::Load((content / "Bots" / (level + ".json")).string(), bot, error))
    return state.SkipWithError(error.c_str());
  touches->Append(std::move(bot));
  for (int i = 0; i < 1200 && game.state != from; ++i) engine.Frame();
  if (game.state != from) return state.SkipWithError("the bot never reached the phase");
  for (auto _ : state) engine.Frame();
  state.counters["fingerIndex"] = game.fingerIndex;
}

void BM_ManicureTrimmingFrame(benchmark::State& state) { Play(state, State::CUTTING_NAILS); }
void BM_ManicurePaintingFrame(benchmark::State& state) { Play(state, State::DRAWING); }
// 60 frames (one second) from the start of each phase: the bot's cutting
// stroke sweeps the free edge, its painting stroke zigzags over the nail.
BENCHMARK(BM_ManicureTrimmingFrame)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond)->Iterations(60)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ManicurePaintingFrame)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond)->Iterations(60)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
