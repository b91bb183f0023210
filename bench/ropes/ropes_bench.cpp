// One frame of each rope and string level while it is played, headless on
// the shipped package (virtual clock, null renderer): the whole program's
// frame (logic, 2D physics, UI, render preparation). Each level is made
// the only one of the level list and played with its stored bot input up
// to the busiest moment: RopeSlide while the monkeys ride (the finger held
// half a second), StringWrap while the string grows and swings.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/GameApplication.h"
#include "engine/core/engine.h"
#include "engine/input/touch_script.h"
#include "engine/platform/data_paths.h"
#include "engine/scene/scene_manager.h"
#include "levelflow/GameView.h"
#include "main/EngineSetup.h"
#include "main/GameSetup.h"
#include "play/BaseGame.h"
#include "ui/UIManager.h"

namespace {

const std::string kContent = std::string(DG_BINARY_DIR) + "/content";

struct Program {
  engine::Engine engine{engine::EngineSettings{.virtualTime = true}};
  engine::TouchScript* touches = nullptr;

  Program() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "ropes_bench_data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::SetPackageDataPath(kContent);
    engine::SetPersistentDataPath(data);
    engine::SceneIndex::SetPackageRoot(kContent);
    drawgame::RegisterEngineTypes();
    drawgame::RegisterGameTypes();
    drawgame::AddEngineSystems();
    touches = &engine::TouchScript::Get();
    drawgame::LoadPackageSettings(kContent);
    engine::SceneManager::Get().LoadScene("Boot");
    RunUntilRunning();
  }
  BaseGame::BaseGame* Current() const {
    return dynamic_cast<BaseGame::BaseGame*>(Lumetta::GameApplication::Instance()->currentGame.Get());
  }
  void RunUntilRunning() {
    for (int i = 0; i < 3600 && !(Current() && Current()->IsRunning()); ++i) engine.Frame();
  }
  // Makes `level` the whole level list and starts it afresh.
  void Start(const std::string& level) {
    touches->DropPending();
    Lumetta::GameApplication* app = Lumetta::GameApplication::Instance();
    app->GenerateLevelList({level});
    app->BeginLevel();
    UIManager::Instance()->GetActiveView<GameView>(UILayer::FOREGROUND)->RefreshLevel();
    engine.Frame();
    RunUntilRunning();
  }
};

Program& Shared() {
  static Program program;
  return program;
}

// Starts `level`, plays its bot input for `seconds`, then times frames.
void PlayAndTime(benchmark::State& state, const std::string& level, double seconds) {
  Program& program = Shared();
  program.Start(level);
  std::vector<engine::ScriptedEvent> events;
  std::string error;
  if (!engine::TouchScript::Load(kContent + "/Bots/" + level + ".json", events, error))
    state.SkipWithError(error.c_str());
  program.touches->Append(std::move(events));
  program.engine.RunSeconds(seconds);
  for (auto _ : state) program.engine.Frame();
  state.counters["running"] = program.Current() && program.Current()->IsRunning();
}

// The last press of a RopeSlide bot input starts the ride (the first is the rope drag).
double RideStart(const std::string& level) {
  std::vector<engine::ScriptedEvent> events;
  std::string error;
  engine::TouchScript::Load(kContent + "/Bots/" + level + ".json", events, error);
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
