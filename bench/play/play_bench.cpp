// The play loop on the shipped package, headless (virtual clock, null renderer):
// one frame of LegSpin_1 while the climber rolls, and a level switch (retry:
// background load, old scene unloaded, new game begun).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/level_support/BenchGame.h"
#include "levelflow/GameView.h"
#include "play/BaseGame.h"

namespace {

// One game for the whole program: the services are singletons of the run.
BenchGame& Shared() {
  static BenchGame game("play_bench_data");
  return game;
}

void BM_LegSpinFrameWhileClimbing(benchmark::State& state) {
  BenchGame& game = Shared();
  game.touches().DropPending();  // the previous repetition's strokes end here
  game.View()->RefreshLevel();   // a fresh start of the level
  game.engine().Frame();
  game.RunUntilRunning();
  std::string error;
  if (!game.QueueBotInput("LegSpin_1", error)) return state.SkipWithError(error.c_str());
  game.engine().RunFrames(60);  // the legs are built and spinning
  for (auto _ : state) game.engine().Frame();
  state.counters["won"] = game.Current() && game.Current()->HasWon();
}
// 240 frames (4 s of play) stay within the climb: LegSpin_1 is won after about 9 s.
BENCHMARK(BM_LegSpinFrameWhileClimbing)->Unit(benchmark::kMicrosecond)->Iterations(240)->Repetitions(5);

void BM_LevelSwitch(benchmark::State& state) {
  BenchGame& game = Shared();
  for (auto _ : state) {
    game.View()->RefreshLevel();
    game.engine().Frame();
    game.RunUntilRunning();
  }
}
BENCHMARK(BM_LevelSwitch)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
