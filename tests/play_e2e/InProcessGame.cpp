/*
 * Runs the game inside the test process: sets its folders, registers its systems and types, and
 * steps frames until a condition holds. OfflineGame combines these steps with an API address that
 * refuses connections.
 */
#include "tests/play_e2e/InProcessGame.h"

#include <cstdlib>
#include <thread>

#include "engine/platform/data_paths.h"
#include "engine/scene/scene_index.h"
#include "engine/scene/scene_manager.h"
#include "main/EngineSetup.h"
#include "main/GameSetup.h"
#include "services/build_settings/GameInfo.h"

void UseGameFolders(const std::filesystem::path& package, const std::filesystem::path& data) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::SetPackageDataPath(package);
  engine::SetPersistentDataPath(data);
  engine::SceneIndex::SetPackageRoot(package.string());
}

bool PrepareGame(const std::filesystem::path& package, const std::string& apiBaseUrl, std::string& error) {
  drawgame::AddEngineSystems();
  drawgame::RegisterEngineTypes();
  drawgame::RegisterGameTypes();
  drawgame::ConnectBootServices();
  // Without valid overrides the set-up stops here, before the package settings are loaded.
  if (!Lumetta::SDK::GameInfo::ApplyOverrides(apiBaseUrl, "", &error)) return false;
  drawgame::LoadPackageSettings(package.string());
  return true;
}

bool RunUntil(engine::Engine& engine, const std::function<bool()>& done, double seconds,
              std::chrono::milliseconds realPause) {
  // The limit counts engine time, not real time. Under a virtual clock frames can pass far faster
  // than real work in other threads, which is what realPause leaves room for.
  const double end = engine.time().unscaledTime + seconds;
  while (!done()) {
    if (engine.time().unscaledTime > end) return false;
    engine.Frame();
    if (realPause.count() > 0) std::this_thread::sleep_for(realPause);
  }
  return true;
}

OfflineGame::OfflineGame(const std::filesystem::path& package, const std::filesystem::path& data)
    : foldersSet_((UseGameFolders(package, data), true)),
      engine_(engine::EngineSettings{.virtualTime = true, .fps = 60, .seed = 1}) {
  if (offline_.Port() == 0) error_ = "no port to refuse connections on";
  else if (!PrepareGame(package, offline_.BaseUrl(), error_) && error_.empty()) error_ = "the game's set-up failed";
}

bool OfflineGame::Boot() { return engine::SceneManager::Get().LoadScene("Boot") != nullptr; }
