#pragma once
// The records of registered component types (names used in scene files,
// factories, serialised fields, methods bound by name) and the registry that
// holds them. Headers include this one; the builder that registers types
// (and needs the whole JSON library) is in type_registry.h, included by the
// .cpp files that register types.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;
class GameObject;
struct ReadContext;
struct CloneContext;

// The record an event passes to the methods bound to it (pointer events
// derive from it). Handlers check its real type and ignore other records.
struct BaseEventData {
  virtual ~BaseEventData() = default;
};

// A value passed to a method bound by name. Methods taking BaseEventData*
// receive the record of the event that called them.
struct MethodArg {
  enum class Kind { None, Int, Float, String, Bool, Object, EventData } kind = Kind::None;
  BaseEventData* eventData = nullptr;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  bool boolValue = false;
  Ref<Object> objectValue;

  static MethodArg Int(int v) {
    MethodArg a;
    a.kind = Kind::Int;
    a.intValue = v;
    a.floatValue = static_cast<float>(v);
    return a;
  }
  static MethodArg Float(float v) {
    MethodArg a;
    a.kind = Kind::Float;
    a.floatValue = v;
    return a;
  }
  static MethodArg String(std::string v) {
    MethodArg a;
    a.kind = Kind::String;
    a.stringValue = std::move(v);
    return a;
  }
  static MethodArg Bool(bool v) {
    MethodArg a;
    a.kind = Kind::Bool;
    a.boolValue = v;
    return a;
  }
};

struct FieldInfo {
  std::string name;
  std::function<void(void* instance, const nlohmann::json& value, ReadContext& ctx)> read;
  std::function<void(const void* from, void* to, CloneContext& ctx)> copy;
};

struct MethodInfo {
  std::string name;
  MethodArg::Kind arg = MethodArg::Kind::None;
  std::function<void(void* instance, const MethodArg& arg)> call;
};

struct TypeInfo {
  std::string name;  // as written in scene files
  std::type_index cppType = typeid(void);
  bool isComponent = false;
  unsigned hookBits = 0;
  std::function<std::unique_ptr<Component>()> create;      // components only
  std::function<void(const void* from, void* to)> assign;  // plain structs only
  std::vector<FieldInfo> fields;                           // base type's fields first
  std::vector<MethodInfo> methods;

  const FieldInfo* FindField(const std::string& field) const;
  const MethodInfo* FindMethod(const std::string& method) const;
};

class TypeRegistry {
 public:
  static TypeRegistry& Get();
  TypeInfo& Add(const std::string& name, std::type_index type);
  const TypeInfo* Find(const std::string& name) const;
  const TypeInfo* Find(std::type_index type) const;
  std::vector<std::string> Names() const;

 private:
  std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// Maps objects of an original hierarchy to their copies while cloning.
struct CloneContext {
  std::unordered_map<const Object*, Object*> map;
  Object* Remap(Object* original) const {
    auto it = map.find(original);
    return it == map.end() ? original : it->second;
  }
};

// State while reading one file: where we are (for error messages), the
// references to resolve once every object exists, and the errors so far.
struct ReadContext {
  std::string file;
  std::string objectPath;
  std::string typeName;
  std::string fieldName;
  std::vector<std::string> errors;
  // Resolves "A/B/C" (an object path from the file's root) to an object.
  std::function<GameObject*(const std::string& path)> findObject;
  std::vector<std::function<void()>> fixups;

  // Records an error naming file, object, component type and field.
  void Error(const std::string& message);
  std::string Where() const;
};

}  // namespace engine
