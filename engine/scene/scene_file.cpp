/*
 * Parses scene and template files and builds their objects. Parsing touches only text and JSON and
 * reports trouble in ParsedFile::error; building is done by a Builder made for each BuildObjects
 * call. The Builder creates the tree inactive, gathers errors in its ReadContext, then runs the
 * postponed fixups and only after that sets the active flags. A nested template goes through
 * Resources::Load and back into BuildObjects, with a Builder and an error list of its own.
 */
#include "engine/scene/scene_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/type_registry.h"
#include "engine/scene/resources.h"

namespace engine {

ParsedFile ParseSceneText(const std::string& text, const std::string& name) {
  ParsedFile file{name, {}, {}};
  try {
    file.root = nlohmann::json::parse(text);
    // The order of the tests matters: operator[] would throw on a value that is not an object, and
    // would add a null for a missing key.
    if (!file.root.is_object() || !file.root.contains("objects") || !file.root["objects"].is_array())
      file.error = name + ": expected {\"objects\": [...]} at the top";
  } catch (const nlohmann::json::parse_error& e) {
    file.error = name + ": not valid JSON (" + e.what() + ")";
  }
  return file;
}

ParsedFile ParseSceneFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return ParsedFile{path, {}, path + ": file not found"};
  std::stringstream ss;
  ss << in.rdbuf();
  return ParseSceneText(ss.str(), path);
}

namespace {

class Builder {
 public:
  Builder(const std::string& file, Scene* scene) : scene_(scene) {
    ctx_.file = file;
    ctx_.findObject = [this](const std::string& path) { return Find(path); };
  }

  BuildResult Build(const nlohmann::json& objects, Transform* parent, bool wake) {
    BuildResult result;
    for (const nlohmann::json& o : objects) {
      const size_t pendingBefore = pendingActive_.size();
      if (GameObject* go = BuildObject(o, parent, "")) {
        result.roots.push_back(go);
        // A root's own entry is pushed before those of its children: a first root with two
        // children takes entries 0, 1 and 2, and the next root starts at 3.
        result.rootActive.push_back(pendingActive_[pendingBefore].second);
        rootEntries_.push_back(pendingBefore);
      }
    }
    // Find searches roots_, so it is filled before the fixups run; a reference may then name a
    // root that comes later in the file.
    roots_ = result.roots;
    for (auto& fix : ctx_.fixups) fix();
    // Copied after the fixups, so that an error one of them adds also undoes the build.
    result.errors = ctx_.errors;
    if (!result.ok()) {
      for (GameObject* go : result.roots) GameObject::DestroyImmediate(go);
      result.roots.clear();
      result.rootActive.clear();
      return result;
    }
    // Wake in file order, children before their root, once everything is set.
    for (size_t i = pendingActive_.size(); i-- > 0;) {
      const bool isRoot = std::find(rootEntries_.begin(), rootEntries_.end(), i) != rootEntries_.end();
      if (isRoot && !wake) continue;
      if (GameObject* go = pendingActive_[i].first.Get()) go->SetActive(pendingActive_[i].second);
    }
    return result;
  }

 private:
  // For "Hub/Legs/Foot" a root named "Hub" is asked for "Legs/Foot". When roots share a name, the
  // search goes on until one of them has the rest of the path.
  GameObject* Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (GameObject* root : roots_) {
      if (root->name != first) continue;
      if (slash == std::string::npos) return root;
      if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
  }

  // A new key must be listed here as well as read below; an unlisted one is an error and fails the
  // whole build.
  static const std::vector<std::string>& ObjectKeys() {
    static const std::vector<std::string> keys = {"name",     "active", "layer",      "tag",      "position",
                                                  "rotation", "scale",  "components", "children", "template"};
    return keys;
  }

  GameObject* BuildObject(const nlohmann::json& o, Transform* parent, const std::string& parentPath) {
    if (!o.is_object()) {
      ctx_.objectPath = parentPath;
      ctx_.Error("expected an object");
      return nullptr;
    }
    // An instance without a name gets an empty string here, which BuildTemplateInstance takes as
    // keeping the template's name.
    const std::string name = o.value("name", o.contains("template") ? "" : "GameObject");
    GameObject* go =
        o.contains("template") ? BuildTemplateInstance(o, parent, parentPath, name) : GameObject::Create(name, scene_);
    if (!go) return nullptr;
    const std::string path = parentPath.empty() ? go->name : parentPath + "/" + go->name;
    ctx_.objectPath = path;
    ctx_.typeName.clear();
    ctx_.fieldName.clear();
    // The object's own flag wins; without one, an instance takes the flag of its template. The
    // default goes back to true at once, so that it does not carry over to the children built
    // below.
    const bool active = o.value("active", templateActive_);
    templateActive_ = true;
    if (!o.contains("template")) {
      // Components are added to an inactive object, so that none wakes before its fields and
      // references are set. A template instance arrives here inactive and parented already.
      go->SetActive(false);
      if (parent) go->transform().SetParent(parent, false);
    }
    pendingActive_.emplace_back(Ref<GameObject>(go), active);

    for (const auto& [key, value] : o.items())
      if (std::find(ObjectKeys().begin(), ObjectKeys().end(), key) == ObjectKeys().end())
        ctx_.Error("unknown object key \"" + key + "\"");
    ReadPlacement(o, *go);
    if (o.contains("components")) ReadComponents(o["components"], *go);
    // Children come last because each BuildObject call overwrites ctx_.objectPath; errors in this
    // object's own keys and components must be reported before that.
    if (o.contains("children")) {
      if (!o["children"].is_array()) ctx_.Error("\"children\" must be an array");
      else
        for (const nlohmann::json& child : o["children"]) BuildObject(child, &go->transform(), path);
    }
    return go;
  }

  GameObject* BuildTemplateInstance(const nlohmann::json& o, Transform* parent, const std::string& parentPath,
                                    const std::string& name) {
    ctx_.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
    if (!o["template"].is_string()) {
      ctx_.Error("\"template\" must be a resource path");
      return nullptr;
    }
    auto tmpl = Resources::Load(o["template"].get<std::string>());
    if (!tmpl) {
      ctx_.Error("template \"" + o["template"].get<std::string>() + "\" not found");
      return nullptr;
    }
    std::string error;
    // On failure templateActive_ stays as it was, and error holds just the first problem found in
    // the template.
    GameObject* go = tmpl->InstantiateInactive(parent, scene_, &error, &templateActive_);
    if (!go) {
      ctx_.Error(error);
      return nullptr;
    }
    if (!name.empty()) go->name = name;
    return go;
  }

  // Only the keys present are applied, so an instance keeps the template's values for those it
  // leaves out.
  void ReadPlacement(const nlohmann::json& o, GameObject& go) {
    if (o.contains("layer")) {
      ctx_.fieldName = "layer";
      ReadLayer(o["layer"], go.layer);
    }
    if (o.contains("tag")) {
      ctx_.fieldName = "tag";
      FieldIO<std::string>::Read(o["tag"], go.tag, ctx_);
    }
    Transform& t = go.transform();
    if (o.contains("position")) {
      ctx_.fieldName = "position";
      Vec3 p = t.localPosition();
      FieldIO<Vec3>::Read(o["position"], p, ctx_);
      t.SetLocalPosition(p);
    }
    if (o.contains("rotation")) {
      ctx_.fieldName = "rotation";
      Quat q = t.localRotation();
      FieldIO<Quat>::Read(o["rotation"], q, ctx_);
      t.SetLocalRotation(q);
    }
    if (o.contains("scale")) {
      ctx_.fieldName = "scale";
      Vec3 s = t.localScale();
      FieldIO<Vec3>::Read(o["scale"], s, ctx_);
      t.SetLocalScale(s);
    }
    ctx_.fieldName.clear();
  }

  // A layer by number, or by name from the project's layer settings.
  void ReadLayer(const nlohmann::json& v, int& layer) {
    if (!v.is_string()) return FieldIO<int>::Read(v, layer, ctx_);
    const int named = LayerMask::NameToLayer(v.get<std::string>());
    if (named < 0) return ctx_.Error("unknown layer \"" + v.get<std::string>() + "\"");
    layer = named;
  }

  void ReadComponents(const nlohmann::json& list, GameObject& go) {
    if (!list.is_array()) return ctx_.Error("\"components\" must be an array");
    // A bad entry is reported and skipped, so one run also lists the errors of the components
    // after it.
    for (const nlohmann::json& c : list) {
      ctx_.typeName.clear();
      ctx_.fieldName.clear();
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
        ctx_.Error("a component needs a \"type\" name");
        continue;
      }
      const std::string typeName = c["type"].get<std::string>();
      const TypeInfo* type = TypeRegistry::Get().Find(typeName);
      if (!type || !type->isComponent) {
        ctx_.Error("unknown component type \"" + typeName + "\"");
        continue;
      }
      ctx_.typeName = typeName;
      Component* comp = go.AddComponent(type->create(), type, type->hookBits);
      // The JSON library keeps object keys sorted, so fields are set in alphabetical order, not in
      // the order of the file.
      for (const auto& [key, value] : c.items()) {
        if (key == "type") continue;
        ctx_.fieldName = key;
        if (key == "enabled") {
          bool enabled = true;
          FieldIO<bool>::Read(value, enabled, ctx_);
          comp->SetEnabled(enabled);
        } else if (const FieldInfo* f = type->FindField(key)) {
          f->read(comp, value, ctx_);
        } else {
          ctx_.Error("unknown field");
        }
      }
      ctx_.fieldName.clear();
    }
    ctx_.typeName.clear();
  }

  Scene* scene_;
  ReadContext ctx_;
  std::vector<GameObject*> roots_;
  std::vector<size_t> rootEntries_;
  bool templateActive_ = true;  // the "active" default of the template instance being built
  // Refs rather than plain pointers: Build passes over an object whose Ref has become empty by the
  // time its turn comes.
  std::vector<std::pair<Ref<GameObject>, bool>> pendingActive_;
};

}  // namespace

BuildResult BuildObjects(const nlohmann::json& objects, const std::string& file, Scene* scene, Transform* parent,
                         bool wake) {
  Builder builder(file, scene);
  return builder.Build(objects, parent, wake);
}

}  // namespace engine
