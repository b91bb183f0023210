#pragma once
// Object templates loaded by resource path ("UI/Views/GameView" is read
// from <package>/Resources/UI/Views/GameView.json) and cached for the run.
// A template file holds one object: {"objects": [ {...} ]}.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class GameObject;
class Scene;
class Transform;

class Template {
 public:
  Template(std::string path, nlohmann::json object);
  const std::string& path() const { return path_; }

  // A new, active copy under `parent` (nullptr: the root of the active scene),
  // placed as the template says relative to the parent. nullptr (and an
  // error logged) when the template does not build.
  GameObject* Instantiate(Transform* parent = nullptr) const;
  // A new copy left inactive; `active` receives the template root's own flag.
  GameObject* InstantiateInactive(Transform* parent, Scene* scene, std::string* error, bool* active) const;

 private:
  std::string path_;
  // Shared, not held by value, so that this header needs only the JSON
  // library's declarations; a template never changes once loaded.
  std::shared_ptr<const nlohmann::json> object_;
};

namespace Resources {
// The cached template at `path`, loading it on first use; nullptr (and an
// error logged) when it is missing or not a valid template file.
std::shared_ptr<Template> Load(const std::string& path);
// Registers the loader for {"$asset": ...} template fields. Called once.
void RegisterAssetLoaders();
void ClearCache();
}  // namespace Resources

}  // namespace engine
