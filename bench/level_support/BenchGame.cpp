/*
 * Starts the game on an emptied folder under the system's temporary directory, loads the Boot
 * scene and runs frames until a level is being played; bot input then goes to the touches kept
 * from the set-up.
 */
#include "bench/level_support/BenchGame.h"

#include <filesystem>

#include "app/GameApplication.h"
#include "bench/level_support/ProgramSetUp.h"
#include "engine/platform/data_paths.h"
#include "engine/scene/scene_manager.h"
#include "levelflow/GameView.h"
#include "play/BaseGame.h"
#include "ui/UIManager.h"

BenchGame::BenchGame(const std::string& dataFolder) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / dataFolder;
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  engine::SetPersistentDataPath(data);
  touches_ = &bench_support::SetUpAsTheProgram();
  engine::SceneManager::Get().LoadScene("Boot");
  RunUntilRunning();
}

// The cast gives null for a null pointer or an object of another type, so callers test the result
// first, as RunUntilRunning does.
BaseGame::BaseGame* BenchGame::Current() const {
  return dynamic_cast<BaseGame::BaseGame*>(Lumetta::GameApplication::Instance()->currentGame.Get());
}

GameView* BenchGame::View() const { return UIManager::Instance()->GetActiveView<GameView>(UILayer::FOREGROUND); }

void BenchGame::RunUntilRunning() {
  RunUntil([this] { return Current() && Current()->IsRunning(); });
}

bool BenchGame::QueueBotInput(const std::string& level, std::string& error) {
  return bench_support::QueueBotInput(*touches_, level, error);
}
