// A frame of each shipped Stencil and CarPath level on the program's own
// set-up (every engine system, the null renderer, the virtual clock):
// logic, physics, animation, audio and render preparation. Each level is
// played by its bot input; "quiet" frames stamp nothing (a Stencil layer
// waiting for paint with the finger held still, CarPath cars driving), the
// "painting" frames lay the bot's strokes into the canvas.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/level_support/BenchLevel.h"
#include "engine/input/touch_script.h"
#include "games/carpath/Game.h"
#include "games/stencil/DrawCanvas.h"
#include "games/stencil/Game.h"

namespace {

// A shipped level with its game begun and one frame run.
template <class G>
struct LevelRun {
  BenchLevel level;
  std::string error;
  G* game = nullptr;

  explicit LevelRun(const std::string& scene) : game(level.Begin<G>(scene, error)) { level.engine().Frame(); }
  bool Ready() const { return game != nullptr; }
  engine::Engine& engine() { return level.engine(); }
  void PlayBot(const std::string& name) { level.QueueBotInput(name, error); }
  template <class Done>
  void RunUntil(Done done, int maxFrames = 6000) {
    for (int i = 0; i < maxFrames && !done(); ++i) engine().Frame();
  }
};

std::string Level(const char* kind, const benchmark::State& state) {
  return std::string(kind) + "_" + std::to_string(state.range(0));
}

// Stencil, the first layer ready for paint, a finger held still on the picture.
void BM_StencilQuietFrame(benchmark::State& state) {
  LevelRun<StencilGame::Game> run(Level("Stencil", state));
  if (!run.Ready()) return state.SkipWithError("no Stencil game in the scene");
  run.RunUntil([&] { return run.game->state == StencilGame::Game::State::DRAW; });
  std::vector<engine::ScriptedEvent> hold;
  std::string error;
  engine::ParseTouchScript(R"([{"t": 0, "down": [360, 680]}, {"t": 30, "up": [360, 680]}])", hold, error);
  run.level.touches().Append(std::move(hold));
  run.engine().RunFrames(30);
  for (auto _ : state) run.engine().Frame();
}
BENCHMARK(BM_StencilQuietFrame)
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Stencil, the bot painting its first layer (0.5 s in).
void BM_StencilPaintingFrame(benchmark::State& state) {
  LevelRun<StencilGame::Game> run(Level("Stencil", state));
  if (!run.Ready()) return state.SkipWithError("no Stencil game in the scene");
  run.PlayBot(Level("Stencil", state));
  run.RunUntil([&] { return run.game->state == StencilGame::Game::State::DRAW; });
  run.engine().RunFrames(60);
  for (auto _ : state) run.engine().Frame();
  state.counters["drawing"] = run.game->state == StencilGame::Game::State::DRAW;
  state.counters["filled"] = run.game->drawCanvas ? run.game->drawCanvas->FilledRatio() : 0;
}
BENCHMARK(BM_StencilPaintingFrame)
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(60)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// CarPath, every car driving its path (the bot's paths drawn).
void BM_CarPathDrivingFrame(benchmark::State& state) {
  LevelRun<CarPathGame::Game> run(Level("CarPath", state));
  if (!run.Ready()) return state.SkipWithError("no CarPath game in the scene");
  run.PlayBot(Level("CarPath", state));
  run.RunUntil([&] { return run.game->gameState == CarPathGame::Game::GameState::CAR_RUNNING; });
  for (auto _ : state) run.engine().Frame();
  state.counters["won"] = run.game->HasWon();
}
BENCHMARK(BM_CarPathDrivingFrame)
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(30)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// CarPath, the bot drawing its first path.
void BM_CarPathDrawingFrame(benchmark::State& state) {
  LevelRun<CarPathGame::Game> run(Level("CarPath", state));
  if (!run.Ready()) return state.SkipWithError("no CarPath game in the scene");
  run.PlayBot(Level("CarPath", state));
  run.RunUntil([&] { return run.game->isDrawing; });
  for (auto _ : state) run.engine().Frame();
  state.counters["drawing"] = run.game->isDrawing;
}
BENCHMARK(BM_CarPathDrawingFrame)
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
