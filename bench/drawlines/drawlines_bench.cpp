// One frame of each shipped drawn-line level while it plays, headless
// (virtual clock, null renderer: logic, physics and render preparation):
// the level scene is loaded on its own, its game begun, its bot input
// played until every walker is out (DrawEscape) or the ball is in flight
// over the drawn line (BasketDraw), and then frames are timed.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/level_support/BenchLevel.h"
#include "play/BaseGame.h"

namespace {

// Loads `level`, begins its game, plays its bot input for `warmUp` seconds,
// then times one frame per iteration.
void BM_LevelFrame(benchmark::State& state, const std::string& level, double warmUp) {
  BenchLevel bench;
  std::string error;
  BaseGame::BaseGame* game = bench.Begin<BaseGame::BaseGame>(level, error);
  if (!game || !bench.QueueBotInput(level, error)) return state.SkipWithError(error.c_str());
  bench.engine().RunFrames(static_cast<int>(warmUp * 60));
  for (auto _ : state) bench.engine().Frame();
  state.counters["running"] = game->IsRunning();
}

// DrawEscape: walkers leave from 1 s to 1 + 0.5 (n − 1) s; the first is
// home after about 6 s. 3.6 s in, all six of level 5 are out on the lines.
#define ESCAPE(n)                                                                      \
  BENCHMARK_CAPTURE(BM_LevelFrame, DrawEscape_##n, std::string("DrawEscape_" #n), 3.6) \
      ->Unit(benchmark::kMicrosecond)                                                  \
      ->Iterations(90)                                                                 \
      ->Repetitions(5)                                                                 \
      ->ReportAggregatesOnly(true)
ESCAPE(1);
ESCAPE(2);
ESCAPE(3);
ESCAPE(4);
ESCAPE(5);

// BasketDraw: the tap at 0.5 s throws, the line is drawn from 1.2 s; the
// ball reaches the basket after about 3 s.
#define BASKET(n)                                                                      \
  BENCHMARK_CAPTURE(BM_LevelFrame, BasketDraw_##n, std::string("BasketDraw_" #n), 1.8) \
      ->Unit(benchmark::kMicrosecond)                                                  \
      ->Iterations(45)                                                                 \
      ->Repetitions(5)                                                                 \
      ->ReportAggregatesOnly(true)
BASKET(1);
BASKET(2);
BASKET(3);
BASKET(4);
BASKET(5);

// DrawPhysic and DrawBounce: the line is drawn from 0.5 s and lets the
// ball go; the ball reaches the goal after about 3 s (DrawBounce) or 4 s
// (DrawPhysic). 1.5 s in, the drawn shapes lie and the ball is on its way.
#define SCENE_BUILT(kind, n)                                                   \
  BENCHMARK_CAPTURE(BM_LevelFrame, kind##_##n, std::string(#kind "_" #n), 1.5) \
      ->Unit(benchmark::kMicrosecond)                                          \
      ->Iterations(45)                                                         \
      ->Repetitions(5)                                                         \
      ->ReportAggregatesOnly(true)
SCENE_BUILT(DrawPhysic, 1);
SCENE_BUILT(DrawPhysic, 2);
SCENE_BUILT(DrawPhysic, 3);
SCENE_BUILT(DrawPhysic, 4);
SCENE_BUILT(DrawPhysic, 5);
SCENE_BUILT(DrawBounce, 1);
SCENE_BUILT(DrawBounce, 2);
SCENE_BUILT(DrawBounce, 3);
SCENE_BUILT(DrawBounce, 4);
SCENE_BUILT(DrawBounce, 5);

}  // namespace

BENCHMARK_MAIN();
