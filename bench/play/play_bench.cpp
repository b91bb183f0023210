// The play loop on the shipped package, headless (virtual clock, null renderer):
// one frame of LegSpin_1 while the climber rolls, and a level switch (retry:
// background load, old scene unloaded, new game begun).
#include <benchmark/benchmark.h>

#include <filesystem>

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

struct Game {
  engine::Engine engine{engine::EngineSettings{.virtualTime = true}};
  engine::TouchScript* touches = nullptr;

  Game() {
    const std::filesystem::path content = std::filesystem::path(DG_BINARY_DIR) / "content";
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "play_bench_data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::SetPackageDataPath(content);
    engine::SetPersistentDataPath(data);
    engine::SceneIndex::SetPackageRoot(content.string());
    static bool registered = false;
    if (!registered) {
      drawgame::RegisterEngineTypes();
      drawgame::RegisterGameTypes();
      registered = true;
    }
    drawgame::AddEngineSystems();
    touches = &engine::TouchScript::Get();
    drawgame::LoadPackageSettings(content.string());
    engine::SceneManager::Get().LoadScene("Boot");
    RunUntilRunning();
  }
  BaseGame::BaseGame* Current() const {
    return dynamic_cast<BaseGame::BaseGame*>(Lumetta::GameApplication::Instance()->currentGame.Get());
  }
  void RunUntilRunning() {
    for (int i = 0; i < 3600 && !(Current() && Current()->IsRunning()); ++i) engine.Frame();
  }
  GameView* View() const { return UIManager::Instance()->GetActiveView<GameView>(UILayer::FOREGROUND); }
};

// One game for the whole program: the services are singletons of the run.
Game& Shared() {
  static Game game;
  return game;
}

void BM_LegSpinFrameWhileClimbing(benchmark::State& state) {
  Game& game = Shared();
  game.View()->RefreshLevel();  // a fresh start of the level
  game.engine.Frame();
  game.RunUntilRunning();
  std::vector<engine::ScriptedEvent> stroke;
  std::string error;
  engine::TouchScript::Load(std::string(DG_BINARY_DIR) + "/content/Bots/LegSpin_1.json", stroke, error);
  game.touches->Append(std::move(stroke));
  game.engine.RunFrames(60);  // the legs are built and spinning
  for (auto _ : state) game.engine.Frame();
  state.counters["won"] = game.Current() && game.Current()->HasWon();
}
// 240 frames (4 s of play) stay within the climb: LegSpin_1 is won after about 9 s.
BENCHMARK(BM_LegSpinFrameWhileClimbing)->Unit(benchmark::kMicrosecond)->Iterations(240)->Repetitions(5);

void BM_LevelSwitch(benchmark::State& state) {
  Game& game = Shared();
  for (auto _ : state) {
    game.View()->RefreshLevel();
    game.engine.Frame();
    game.RunUntilRunning();
  }
}
BENCHMARK(BM_LevelSwitch)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
