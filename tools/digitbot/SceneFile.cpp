/*
 * Parses a scene file into a JSON document and finds things in its tree of nested children.
 * Component searches by type at any depth, while Object walks down one level per name in a path,
 * and Referenced hands it the path held in a reference. The lookups return references into
 * document, so a result is good only while its SceneFile lives unchanged.
 */
#include "SceneFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace digitbot {

namespace {

// An object's own components are tried before its children, and its children before its next
// sibling, which settles what "first" means.
const nlohmann::json* FindComponent(const nlohmann::json& objects, const std::string& type) {
  for (const nlohmann::json& object : objects) {
    if (const auto components = object.find("components"); components != object.end())
      for (const nlohmann::json& component : *components)
        if (component.value("type", "") == type) return &component;
    if (const auto children = object.find("children"); children != object.end())
      if (const nlohmann::json* found = FindComponent(*children, type)) return found;
  }
  return nullptr;
}

}  // namespace

SceneFile SceneFile::Read(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  return {path, nlohmann::json::parse(in)};
}

const nlohmann::json& SceneFile::Component(const std::string& type) const {
  if (const nlohmann::json* found = FindComponent(document.at("objects"), type)) return *found;
  throw std::runtime_error(path + ": no " + type);
}

const nlohmann::json& SceneFile::Object(const std::string& refPath) const {
  const nlohmann::json* level = &document.at("objects");
  const nlohmann::json* object = nullptr;
  std::stringstream parts(refPath);
  for (std::string name; std::getline(parts, name, '/');) {
    object = nullptr;
    for (const nlohmann::json& candidate : *level)
      if (candidate.value("name", "") == name) object = &candidate;
    if (!object) throw std::runtime_error(path + ": no object " + refPath);
    // An object without children leaves an empty level, so a further name in the path finds
    // nothing and throws.
    static const nlohmann::json none = nlohmann::json::array();
    const auto children = object->find("children");
    level = children != object->end() ? &*children : &none;
  }
  // An empty path yields no names, so the loop body never runs and object is still null here.
  if (!object) throw std::runtime_error(path + ": no object " + refPath);
  return *object;
}

const nlohmann::json& SceneFile::Referenced(const nlohmann::json& reference) const {
  return Object(reference.at("$ref").get<std::string>());
}

}  // namespace digitbot
