// One frame of each shipped MCGesture, LineKnight, SpotDifference,
// CleanErase level and of GestureDance_4 and _5 while it is played by its
// bot input: the whole game headless (virtual clock, null renderer), the
// level reached from the boot as the developer console's "goto" reaches it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameApplication.h"
#include "engine/core/engine.h"
#include "engine/input/touch_script.h"
#include "engine/platform/data_paths.h"
#include "engine/scene/scene_manager.h"
#include "levelflow/GameView.h"
#include "levelflow/ResultView.h"
#include "main/EngineSetup.h"
#include "main/GameSetup.h"
#include "play/BaseGame.h"
#include "ui/UIManager.h"

namespace {

struct Game {
  engine::Engine engine{engine::EngineSettings{.virtualTime = true}};
  engine::TouchScript* touches = nullptr;
  std::filesystem::path content = std::filesystem::path(DG_BINARY_DIR) / "content";

  Game() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "digit_levels_bench_data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::SetPackageDataPath(content);
    engine::SetPersistentDataPath(data);
    engine::SceneIndex::SetPackageRoot(content.string());
    drawgame::RegisterEngineTypes();
    drawgame::RegisterGameTypes();
    drawgame::AddEngineSystems();
    touches = &engine::TouchScript::Get();
    drawgame::LoadPackageSettings(content.string());
    engine::SceneManager::Get().LoadScene("Boot");
    RunUntil([this] { return Current() && Current()->IsRunning(); });
  }
  BaseGame::BaseGame* Current() const {
    return dynamic_cast<BaseGame::BaseGame*>(Lumetta::GameApplication::Instance()->currentGame.Get());
  }
  GameView* View() const { return UIManager::Instance()->GetActiveView<GameView>(UILayer::FOREGROUND); }
  template <class Done>
  void RunUntil(Done done) {
    for (int i = 0; i < 3600 && !done(); ++i) engine.Frame();
  }
  // Wins the level being played, goes to `level` from its result screen and
  // starts its bot input.
  void Play(const std::string& level) {
    touches->DropPending();
    Lumetta::GameApplication* app = Lumetta::GameApplication::Instance();
    app->EnableDebugMode();                   // the developer console, and no ads between levels
    app->terminal->Execute("goto " + level);  // the level after this one
    if (Current() && Current()->IsRunning()) Current()->SetWin();
    RunUntil([] {
      ResultView* result = UIManager::Instance()->GetActiveView<ResultView>(UILayer::FOREGROUND);
      return result && result->nextButton && result->nextButton->interactable;
    });
    UIManager::Instance()->GetActiveView<ResultView>(UILayer::FOREGROUND)->OnNextClicked();
    RunUntil([&] { return View() && View()->levelName == level && Current() && Current()->IsRunning(); });
    std::vector<engine::ScriptedEvent> input;
    std::string error;
    engine::TouchScript::Load((content / "Bots" / (level + ".json")).string(), input, error);
    touches->Append(std::move(input));
  }
};

Game& Shared() {
  static Game game;
  return game;
}

// `warmUp` frames into the level (its bot input playing), then one frame per iteration.
void BM_LevelFrame(benchmark::State& state, const std::string& level, int warmUp) {
  Game& game = Shared();
  game.Play(level);
  game.engine.RunFrames(warmUp);
  for (auto _ : state) game.engine.Frame();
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
