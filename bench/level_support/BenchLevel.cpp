#include "bench/level_support/BenchLevel.h"

#include <filesystem>

#include "engine/platform/data_paths.h"
#include "main/EngineSetup.h"
#include "main/GameSetup.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(DG_BINARY_DIR) / "content";

}  // namespace

BenchLevel::BenchLevel() {
  engine::SetPackageDataPath(kContent);
  engine::SceneIndex::SetPackageRoot(kContent.string());
  static const bool registered = [] {
    drawgame::RegisterEngineTypes();
    drawgame::RegisterGameTypes();
    return true;
  }();
  (void)registered;
  drawgame::AddEngineSystems();
  touches_ = &engine::TouchScript::Get();
  drawgame::LoadPackageSettings(kContent.string());
}

bool BenchLevel::QueueBotInput(const std::string& level, std::string& error) {
  std::vector<engine::ScriptedEvent> bot;
  if (!engine::TouchScript::Load((kContent / "Bots" / (level + ".json")).string(), bot, error)) return false;
  touches_->Append(std::move(bot));
  return true;
}
