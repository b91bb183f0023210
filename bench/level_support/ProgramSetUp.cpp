/*
 * Brings the process and the current engine to the program's starting state, then lets stored bot
 * touches be queued. The package folder is set before the settings are loaded from it, and the
 * touch script is fetched last.
 */
#include "bench/level_support/ProgramSetUp.h"

#include <vector>

#include "engine/platform/data_paths.h"
#include "engine/scene/scene_index.h"
#include "main/EngineSetup.h"
#include "main/GameSetup.h"

namespace bench_support {

std::filesystem::path PackageFolder() { return std::filesystem::path(DG_BINARY_DIR) / "content"; }

engine::TouchScript& SetUpAsTheProgram() {
  engine::SetPackageDataPath(PackageFolder());
  engine::SceneIndex::SetPackageRoot(PackageFolder().string());
  // The static's initialiser runs on the first call only, while systems and settings are set up
  // again on each call, so one process can build several engines.
  static const bool registered = [] {
    drawgame::RegisterEngineTypes();
    drawgame::RegisterGameTypes();
    return true;
  }();
  (void)registered;
  drawgame::AddEngineSystems();
  drawgame::LoadPackageSettings(PackageFolder().string());
  return engine::TouchScript::Get();
}

bool QueueBotInput(engine::TouchScript& touches, const std::string& level, std::string& error) {
  std::vector<engine::ScriptedEvent> bot;
  // A failed load returns before Append, so no part of a bad file is queued.
  if (!engine::TouchScript::Load((PackageFolder() / "Bots" / (level + ".json")).string(), bot, error)) return false;
  touches.Append(std::move(bot));
  return true;
}

}  // namespace bench_support
