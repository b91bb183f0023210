#pragma once
// Loaders for asset types referenced from scene files as {"$asset": "path"}.
// Each asset module registers a loader for its type; loaded assets are cached
// by path for the whole run.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

using AnyAssetLoader = std::function<std::shared_ptr<void>(const std::string& path)>;

void RegisterAssetLoaderErased(std::type_index type, AnyAssetLoader loader);
// The cached asset, loading it on first use; nullptr (and an error logged)
// when it cannot be loaded or no loader exists for the type.
std::shared_ptr<void> LoadAssetErased(std::type_index type, const std::string& path);
void ClearAssetCache();

template <class A>
void RegisterAssetLoader(std::function<std::shared_ptr<A>(const std::string& path)> loader) {
  RegisterAssetLoaderErased(typeid(A), [loader](const std::string& p) { return std::shared_ptr<void>(loader(p)); });
}

template <class A>
std::shared_ptr<A> LoadAsset(const std::string& path) {
  return std::static_pointer_cast<A>(LoadAssetErased(typeid(A), path));
}

}  // namespace engine
