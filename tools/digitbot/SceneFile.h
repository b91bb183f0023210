#pragma once
// Reading a level scene file as the bot tools need it: the first component
// of a type, and objects by their "$ref" path.
#include <nlohmann/json.hpp>
#include <string>

namespace digitbot {

struct SceneFile {
  std::string path;
  nlohmann::json document;

  // Reads and parses; throws std::runtime_error naming the file.
  static SceneFile Read(const std::string& path);
  // The first component of `type` anywhere in the tree; throws when none.
  const nlohmann::json& Component(const std::string& type) const;
  // The object a "$ref" path ("Arena/Enemies") names; throws when none.
  const nlohmann::json& Object(const std::string& refPath) const;
  // The object a {"$ref": ...} value names.
  const nlohmann::json& Referenced(const nlohmann::json& reference) const;
};

}  // namespace digitbot
