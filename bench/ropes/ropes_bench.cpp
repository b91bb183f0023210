// One frame of each rope and string level while it is played, headless on
// the shipped package (virtual clock, null renderer): the whole program's
// frame (logic, 2D physics, UI, render preparation). Each level is made
// the only one of the level list and played with its stored bot input up
// to the busiest moment: RopeSlide while the monkeys ride (the finger held
// half a second), StringWrap while the string grows and swings.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "bench/level_support/BenchGame.h"
#include "bench/level_support/ProgramSetUp.h"
#include "engine/input/touch_script.h"
#include "levelflow/GameView.h"
#include "play/BaseGame.h"

namespace {

// Makes `level` the whole level list and starts it afresh.
void Start(BenchGame& game, const std::string& level) {
  game.touches().DropPending();
  Lumetta::GameApplication* app = Lumetta::GameApplication::Instance();
  app->GenerateLevelList({level});
  app->BeginLevel();
  game.View()->RefreshLevel();
  game.engine().Frame();
  game.RunUntilRunning();
}

BenchGame& Shared() {
  static BenchGame game("ropes_bench_data");
  return game;
}

// Starts `level`, plays its bot input for `seconds`, then times frames.
void PlayAndTime(benchmark::State& state, const std::string& level, double seconds) {
  BenchGame& game = Shared();
  Start(game, level);
  std::string error;
  if (!game.QueueBotInput(level, error)) return state.SkipWithError(error.c_str());
  game.engine().RunSeconds(seconds);
  for (auto _ : state) game.engine().Frame();
  state.counters["running"] = game.Current() && game.Current()->IsRunning();
}

// The last press of a RopeSlide bot input starts the ride (the first is the rope drag).
double RideStart(const std::string& level) {
  std::vector<engine::ScriptedEvent> events;
  std::string error;
  engine::TouchScript::Load((bench_support::PackageFolder() / "Bots" / (level + ".json")).string(), events, error);
  double start = 0;
  for (const engine::ScriptedEvent& e : events)
    if (e.kind == engine::ScriptedEvent::Kind::Touch && e.touch.kind == engine::RawTouchEvent::Kind::Down)
      start = e.time;
  return start;
}

void BM_RopeSlideFrameWhileRiding(benchmark::State& state) {
  const std::string level = "RopeSlide_" + std::to_string(state.range(0));
  PlayAndTime(state, level, RideStart(level) + 0.5);
}
// 90 frames (1.5 s) of the ride: every level keeps monkeys on the rope for longer.
BENCHMARK(BM_RopeSlideFrameWhileRiding)
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(90)
    ->Repetitions(5);

void BM_StringWrapFrameWhileWrapping(benchmark::State& state) {
  PlayAndTime(state, "StringWrap_" + std::to_string(state.range(0)), 1.2);
}
// 90 frames from 0.2 s into the hold: the growth, the release and the first swings.
BENCHMARK(BM_StringWrapFrameWhileWrapping)
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(90)
    ->Repetitions(5);

void BM_MCRopeFrameWhileAnswering(benchmark::State& state) {
  PlayAndTime(state, "MCRope_" + std::to_string(state.range(0)), 1.2);
}
// 90 frames from 0.2 s into the drag: the drag, the release, the throw and the camera's glide.
BENCHMARK(BM_MCRopeFrameWhileAnswering)
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(90)
    ->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
