// One frame of each shipped DrawAround level while its bot plays it:
// logic, the 2D world, animation and render preparation on the headless
// engine (virtual clock, null renderer). The level scene is loaded on its
// own and begun; 90 frames of its bot input run first, so the pen is down
// and drawing, obstacles move and the guide scrolls when measuring starts.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/level_support/BenchLevel.h"
#include "games/drawaround/Game.h"

namespace {

void BM_DrawAroundFrame(benchmark::State& state) {
  BenchLevel bench;
  const std::string level = "DrawAround_" + std::to_string(state.range(0));
  std::string error;
  DrawAround::Game* game = bench.Begin<DrawAround::Game>(level, error);
  if (!game || !bench.QueueBotInput(level, error)) return state.SkipWithError(error.c_str());
  bench.engine().RunFrames(90);
  for (auto _ : state) bench.engine().Frame();
  float drawn = 0;
  for (const auto& shape : game->shapes) drawn += shape ? shape->curDistance : 0;
  state.counters["running"] = game->IsRunning();
  state.counters["drawn"] = drawn;  // world units traced by the end: the pen really drew
}
// 120 frames (2 s) stay inside every level: the quickest is won after about 5 s.
BENCHMARK(BM_DrawAroundFrame)
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(120)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
