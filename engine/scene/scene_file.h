#pragma once
// Scene and template files: JSON trees of objects.
//
//   {"objects": [
//     {"name": "Hub", "active": true, "layer": "Collider", "tag": "Goal",
//      "position": [0, 1, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1],
//      "components": [{"type": "LegSpinGame.Character", "enabled": true,
//                      "speed": 3, "legs": {"$ref": "Hub/Legs"}}],
//      "children": [{"name": "Legs"}]},
//     {"name": "View", "template": "UI/Views/GameView", "position": [0, 0, 0]}
//   ]}
//
// "layer" is a number or a layer name of the project settings. Field
// names are those registered for each component type. References
// ({"$ref": "Root/Child"}) name objects of the same file by path. An object
// with "template" is an instance of that template, optionally renamed and
// placed. Errors name the file, the object path, the type and the field.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class Transform;

struct ParsedFile {
  std::string path;
  nlohmann::json root;
  std::string error;  // empty when the file was read and parsed
};

// Reads and parses a file. Safe on any thread (it touches no scene).
ParsedFile ParseSceneFile(const std::string& path);
ParsedFile ParseSceneText(const std::string& text, const std::string& name);

struct BuildResult {
  std::vector<GameObject*> roots;
  std::vector<bool> rootActive;  // each root's "active" as the file says
  std::vector<std::string> errors;
  bool ok() const { return errors.empty(); }
};

// Builds the objects of `objects` (a JSON array) into `scene`, under
// `parent` when given. Everything is built inactive and wakes together once
// every field and reference is set; on any error nothing is kept and the
// errors are returned. With wake false the roots are left inactive (their
// flags in rootActive) for the caller to activate. Main thread only.
BuildResult BuildObjects(const nlohmann::json& objects, const std::string& file, Scene* scene, Transform* parent,
                         bool wake = true);

}  // namespace engine
