/*
 * Keeps one loader per asset type and a cache of what the loaders returned. LoadAssetErased looks
 * in the cache first and runs the type's loader on a miss.
 */
#include "engine/core/assets.h"

#include <map>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {

static std::unordered_map<std::type_index, AnyAssetLoader>& Loaders() {
  // A local static exists from the first call on, so loaders can be registered at any point of
  // start-up.
  static std::unordered_map<std::type_index, AnyAssetLoader> loaders;
  return loaders;
}
static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Cache() {
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
  return cache;
}

void RegisterAssetLoaderErased(std::type_index type, AnyAssetLoader loader) { Loaders()[type] = std::move(loader); }

std::shared_ptr<void> LoadAssetErased(std::type_index type, const std::string& path) {
  // The type is part of the key, so one path loaded as two types gives two separate assets.
  auto key = std::make_pair(type, path);
  if (auto it = Cache().find(key); it != Cache().end()) return it->second;
  auto loader = Loaders().find(type);
  if (loader == Loaders().end()) {
    LogError("no loader for the asset type of \"" + path + "\"");
    return nullptr;
  }
  std::shared_ptr<void> asset = loader->second(path);
  // Failures are not cached: the next request runs the loader, and logs, again.
  if (!asset) LogError("asset \"" + path + "\" could not be loaded");
  else Cache()[key] = asset;
  return asset;
}

// Drops only the cache's own references; assets still held elsewhere live on.
void ClearAssetCache() { Cache().clear(); }

}  // namespace engine
