// One frame of each shipped WallRoller level while its bot input plays it
// (swipes through the event system, slides, painting, wall turns), headless:
// virtual clock, null renderer (render preparation included), the engine's
// systems as the program adds them. The level scene is loaded on its own
// and begun directly, without the start-up scene around it.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/level_support/BenchLevel.h"
#include "games/wallroller/Game.h"

namespace {

void BM_WallRollerFrame(benchmark::State& state) {
  BenchLevel bench;
  const std::string level = "WallRoller_" + std::to_string(state.range(0));
  std::string error;
  WallRollerGame::Game* game = bench.Begin<WallRollerGame::Game>(level, error);
  if (!game || !bench.QueueBotInput(level, error)) return state.SkipWithError(error.c_str());
  bench.engine().RunFrames(90);  // past the first wall's start
  for (auto _ : state) bench.engine().Frame();
  state.counters["walls"] = game->currentFaceID;
  state.counters["won"] = game->HasWon();
}
// 600 frames (10 s of play): swipes, slides, painting and at least one turn.
BENCHMARK(BM_WallRollerFrame)
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
