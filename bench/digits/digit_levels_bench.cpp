// One frame of each shipped MCGesture, LineKnight, SpotDifference,
// CleanErase level and of GestureDance_4 and _5 while it is played by its
// bot input: the whole game headless (virtual clock, null renderer), the
// level reached from the boot as the developer console's "goto" reaches it.
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameApplication.h"
#include "bench/level_support/BenchGame.h"
#include "engine/platform/console.h"
#include "levelflow/GameView.h"
#include "levelflow/ResultView.h"
#include "play/BaseGame.h"
#include "ui/UIManager.h"

namespace {

// Wins the level being played, goes to `level` from its result screen and
// starts its bot input.
void Play(BenchGame& game, const std::string& level) {
  game.touches().DropPending();
  Lumetta::GameApplication* app = Lumetta::GameApplication::Instance();
  app->EnableDebugMode();                   // the developer console, and no ads between levels
  app->terminal->Execute("goto " + level);  // the level after this one
  if (game.Current() && game.Current()->IsRunning()) game.Current()->SetWin();
  game.RunUntil([] {
    ResultView* result = UIManager::Instance()->GetActiveView<ResultView>(UILayer::FOREGROUND);
    return result && result->nextButton && result->nextButton->interactable;
  });
  UIManager::Instance()->GetActiveView<ResultView>(UILayer::FOREGROUND)->OnNextClicked();
  game.RunUntil(
      [&] { return game.View() && game.View()->levelName == level && game.Current() && game.Current()->IsRunning(); });
  std::string error;
  game.QueueBotInput(level, error);
}

BenchGame& Shared() {
  static BenchGame game("digit_levels_bench_data");
  return game;
}

// `warmUp` frames into the level (its bot input playing), then one frame per iteration.
void BM_LevelFrame(benchmark::State& state, const std::string& level, int warmUp) {
  BenchGame& game = Shared();
  Play(game, level);
  game.engine().RunFrames(warmUp);
  for (auto _ : state) game.engine().Frame();
  state.counters["running"] = game.Current() && game.Current()->IsRunning();
  state.counters["on_level"] = game.View() && game.View()->levelName == level;
}

void RegisterLevels() {
  // Warm-ups put each measurement in the thick of play: the stroke or tap
  // input under way, enemies walking, rings being added, the dirt wiped.
  const std::pair<const char*, int> kinds[] = {
      {"MCGesture_", 50}, {"LineKnight_", 240}, {"SpotDifference_", 60}, {"CleanErase_", 70}};
  for (const auto& [kind, warmUp] : kinds)
    for (int n = 1; n <= 5; ++n) {
      const std::string level = kind + std::to_string(n);
      benchmark::RegisterBenchmark(("BM_LevelFrame/" + level).c_str(), BM_LevelFrame, level, warmUp)
          ->Unit(benchmark::kMicrosecond)
          ->Iterations(60)
          ->Repetitions(5)
          ->ReportAggregatesOnly(true);
    }
  for (const char* level : {"GestureDance_4", "GestureDance_5"})
    benchmark::RegisterBenchmark((std::string("BM_LevelFrame/") + level).c_str(), BM_LevelFrame, std::string(level),
                                 300)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(60)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RegisterLevels();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
