/*
 * Turns one-object JSON files into reusable templates and builds copies of them in a scene. Load
 * looks in the cache, then checks the path, reads the file and stores the result. Instantiating
 * hands the stored object to BuildObjects, which calls Load again for templates nested inside it.
 * The copy's root stays inactive until Instantiate, or the caller of InstantiateInactive, sets its
 * flag.
 */
#include "engine/scene/resources.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_index.h"

namespace engine {

static std::map<std::string, std::shared_ptr<Template>>& Cache() {
  static std::map<std::string, std::shared_ptr<Template>> cache;
  return cache;
}

Template::Template(std::string path, nlohmann::json object)
    : path_(std::move(path)), object_(std::make_shared<const nlohmann::json>(std::move(object))) {}

GameObject* Template::InstantiateInactive(Transform* parent, Scene* scene, std::string* error, bool* active) const {
  // BuildObjects takes an array, so the object is wrapped in one; on success roots and rootActive
  // hold one entry each.
  const nlohmann::json objects = nlohmann::json::array({*object_});
  BuildResult built = BuildObjects(objects, path_, scene, parent, /*wake=*/false);
  if (!built.ok()) {
    if (error) *error = built.errors.front();
    return nullptr;
  }
  if (active) *active = built.rootActive.front();
  return built.roots.front();
}

GameObject* Template::Instantiate(Transform* parent) const {
  std::string error;
  bool active = true;
  Scene* scene = parent ? parent->gameObject().scene() : Engine::Current().activeScene();
  GameObject* go = InstantiateInactive(parent, scene, &error, &active);
  if (!go) {
    LogError(error);
    return nullptr;
  }
  go->SetActive(active);
  return go;
}

// Resource paths come from code and content only, but stay inside the
// package all the same.
static bool IsSafeResourcePath(const std::string& path) {
  // The test looks at the text alone: "UI/Views/GameView" passes, while "UI/../x" and even "a..b"
  // are refused.
  if (path.empty() || path[0] == '/') return false;
  return path.find("..") == std::string::npos && path.find('\\') == std::string::npos;
}

namespace Resources {

std::shared_ptr<Template> Load(const std::string& path) {
  if (auto it = Cache().find(path); it != Cache().end()) return it->second;
  if (!IsSafeResourcePath(path)) {
    LogError("resource path \"" + path + "\" is not a plain relative path");
    return nullptr;
  }
  ParsedFile file = ParseSceneFile(SceneIndex::PackageRoot() + "/Resources/" + path + ".json");
  // ParseSceneText has made sure that "objects" is an array whenever error is empty, so its size
  // is asked for only then.
  if (file.error.empty() && file.root["objects"].size() != 1)
    file.error = file.path + ": a template holds exactly one object";
  if (!file.error.empty()) {
    LogError(file.error);
    return nullptr;
  }
  auto tmpl = std::make_shared<Template>(file.path, file.root["objects"][0]);
  // Only successes are stored; after a failure the next Load reads the file again.
  Cache()[path] = tmpl;
  return tmpl;
}

void RegisterAssetLoaders() {
  RegisterAssetLoader<Template>([](const std::string& path) { return Load(path); });
}

void ClearCache() { Cache().clear(); }

}  // namespace Resources
}  // namespace engine
