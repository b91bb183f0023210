/*
 * Tells the engine how to create the version checker and how to load settings assets. The loader
 * resolves the packaged path and parses the file, giving null when either step fails.
 */
#include "services/config/ConfigTypes.h"

#include <memory>

#include "engine/core/assets.h"
#include "engine/core/type_registry.h"
#include "services/build_settings/GameInfo.h"
#include "services/config/NewVersionChecker.h"
#include "services/util/PackagedData.h"

namespace Lumetta::SDK {

void RegisterConfigTypes() {
  engine::RegisterComponent<NewVersionChecker>("Lumetta.SDK.NewVersionChecker");
  engine::RegisterAssetLoader<GameInfo>([](const std::string& path) -> std::shared_ptr<GameInfo> {
    const auto file = Utils::PackagedPath(path);
    const auto info = file ? GameInfo::Load(*file) : std::nullopt;
    return info ? std::make_shared<GameInfo>(*info) : nullptr;
  });
}

}  // namespace Lumetta::SDK
