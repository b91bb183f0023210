/*
 * Holds the list of scene names that may be loaded and turns a listed name into its file path.
 * SetPackageRoot reads the list from the package folder, filters it and replaces the one shared
 * index that Packaged returns, so it must run before scenes are looked up there.
 */
#include "engine/scene/scene_index.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

static SceneIndex g_packaged;
static std::string g_root;

// A scene name is a plain file stem: letters, digits, '_', '-', '.', ' '
// and no leading dot. Anything else in the index file is refused.
static bool IsPlainName(const std::string& name) {
  if (name.empty() || name[0] == '.') return false;
  // The unsigned char matters: isalnum is undefined for negative values, which a plain char can
  // give for non-ASCII bytes.
  return std::all_of(name.begin(), name.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ' '; });
}

void SceneIndex::SetPackageRoot(const std::string& root) {
  g_root = root;
  std::vector<std::string> names;
  const std::string file = root + "/Scenes/index.json";
  std::ifstream in(file);
  if (!in) {
    LogError(file + ": scene index not found; no scene can be loaded");
  } else {
    try {
      const nlohmann::json j = nlohmann::json::parse(in);
      for (const auto& n : j.at("scenes")) {
        // An entry that is not a string throws and ends the reading, but names already taken stay:
        // ["Boot", 5, "Hub"] leaves just "Boot".
        const std::string name = n.get<std::string>();
        if (IsPlainName(name)) names.push_back(name);
        else LogError(file + ": scene name \"" + name + "\" is not a plain name; skipped");
      }
    } catch (const std::exception& e) {
      LogError(file + ": " + e.what());
    }
  }
  g_packaged = FromNames(root, std::move(names));
}

const std::string& SceneIndex::PackageRoot() { return g_root; }
const SceneIndex& SceneIndex::Packaged() { return g_packaged; }

bool SceneIndex::Contains(const std::string& name) const {
  return std::find(names_.begin(), names_.end(), name) != names_.end();
}

std::string SceneIndex::PathOf(const std::string& name) const {
  // An unlisted name is never made into a path; callers take the empty string as not found.
  if (!Contains(name)) return {};
  return root_ + "/Scenes/" + name + ".json";
}

SceneIndex SceneIndex::FromNames(std::string root, std::vector<std::string> names) {
  SceneIndex index;
  index.root_ = std::move(root);
  index.names_ = std::move(names);
  return index;
}

}  // namespace engine
