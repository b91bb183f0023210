// One frame of each shipped Manicure level while its bot input plays it,
// headless (virtual clock, null renderer, render preparation included), the
// level scene loaded on its own and begun directly. Two phases: the
// trimming (cutter moves, trigger contacts, ray casts) and the painting of
// the first layer (stamps into the CPU canvas: the frames that paint).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/level_support/BenchLevel.h"
#include "games/manicure/Game.h"

namespace {

using State = ManicureGame::Game::STATE;

// Frames of level `level` from the state `from` on, `state.iterations()` of them.
void Play(benchmark::State& state, State from) {
  BenchLevel bench;
  const std::string level = "Manicure_" + std::to_string(state.range(0));
  std::string error;
  ManicureGame::Game* game = bench.Begin<ManicureGame::Game>(level, error);
  if (!game || !bench.QueueBotInput(level, error)) return state.SkipWithError(error.c_str());
  for (int i = 0; i < 1200 && game->state != from; ++i) bench.engine().Frame();
  if (game->state != from) return state.SkipWithError("the bot never reached the phase");
  for (auto _ : state) bench.engine().Frame();
  state.counters["fingerIndex"] = game->fingerIndex;
}

void BM_ManicureTrimmingFrame(benchmark::State& state) { Play(state, State::CUTTING_NAILS); }
void BM_ManicurePaintingFrame(benchmark::State& state) { Play(state, State::DRAWING); }
// 60 frames (one second) from the start of each phase: the bot's cutting
// stroke sweeps the free edge, its painting stroke zigzags over the nail.
BENCHMARK(BM_ManicureTrimmingFrame)
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(60)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ManicurePaintingFrame)
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(60)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
