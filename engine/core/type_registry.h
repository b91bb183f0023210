#pragma once
// The registry of component types: names used in scene files, factories,
// serialised fields (name -> member) and methods bound by name (buttons,
// event triggers, animation events). Each type declares its fields once:
//
//   engine::RegisterComponent<Character>("LegSpinGame.Character")
//       .Field("speed", &Character::speed)
//       .Field("legs", &Character::legs)        // Ref<GameObject>
//       .Method("OnClickRetry", &Character::OnClickRetry);
//
// Modules register their types from one function each (called at start-up)
// because static libraries drop unreferenced registration objects.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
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

#include "engine/core/field_io.h"

namespace engine {

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // A serialised field; C may be T or a base of T.
  template <class M, class C>
  TypeBuilder& Field(const std::string& name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    info_.fields.push_back(FieldInfo{name,
                                     [member](void* obj, const nlohmann::json& v, ReadContext& ctx) {
                                       FieldIO<M>::Read(v, static_cast<T*>(obj)->*member, ctx);
                                     },
                                     [member](const void* from, void* to, CloneContext& ctx) {
                                       FieldIO<M>::Copy(static_cast<const T*>(from)->*member,
                                                        static_cast<T*>(to)->*member, ctx);
                                     }});
    return *this;
  }

  // Inherits the fields and methods of an already registered base type.
  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeInfo* base = TypeRegistry::Get().Find(typeid(B));
    assert(base && "register the base type first");
    if (base) {
      // Casting through the base keeps member offsets right.
      for (const FieldInfo& f : base->fields)
        info_.fields.push_back(FieldInfo{f.name,
                                         [read = f.read](void* obj, const nlohmann::json& v, ReadContext& ctx) {
                                           read(static_cast<B*>(static_cast<T*>(obj)), v, ctx);
                                         },
                                         [copy = f.copy](const void* from, void* to, CloneContext& ctx) {
                                           copy(static_cast<const B*>(static_cast<const T*>(from)),
                                                static_cast<B*>(static_cast<T*>(to)), ctx);
                                         }});
      for (const MethodInfo& m : base->methods)
        info_.methods.push_back(MethodInfo{m.name, m.arg, [call = m.call](void* obj, const MethodArg& a) {
                                             call(static_cast<B*>(static_cast<T*>(obj)), a);
                                           }});
    }
    return *this;
  }

  template <class C>
  TypeBuilder& Method(const std::string& name, void (C::*fn)()) {
    return AddMethod(name, MethodArg::Kind::None, [fn](T* t, const MethodArg&) { (t->*fn)(); });
  }
  template <class C>
  TypeBuilder& Method(const std::string& name, void (C::*fn)(int)) {
    return AddMethod(name, MethodArg::Kind::Int, [fn](T* t, const MethodArg& a) { (t->*fn)(a.intValue); });
  }
  template <class C>
  TypeBuilder& Method(const std::string& name, void (C::*fn)(float)) {
    return AddMethod(name, MethodArg::Kind::Float, [fn](T* t, const MethodArg& a) { (t->*fn)(a.floatValue); });
  }
  template <class C>
  TypeBuilder& Method(const std::string& name, void (C::*fn)(bool)) {
    return AddMethod(name, MethodArg::Kind::Bool, [fn](T* t, const MethodArg& a) { (t->*fn)(a.boolValue); });
  }
  template <class C>
  TypeBuilder& Method(const std::string& name, void (C::*fn)(BaseEventData*)) {
    return AddMethod(name, MethodArg::Kind::EventData, [fn](T* t, const MethodArg& a) { (t->*fn)(a.eventData); });
  }
  template <class C>
  TypeBuilder& Method(const std::string& name, void (C::*fn)(const std::string&)) {
    return AddMethod(name, MethodArg::Kind::String, [fn](T* t, const MethodArg& a) { (t->*fn)(a.stringValue); });
  }

 private:
  TypeBuilder& AddMethod(const std::string& name, MethodArg::Kind kind, std::function<void(T*, const MethodArg&)> fn) {
    info_.methods.push_back(
        MethodInfo{name, kind, [fn](void* obj, const MethodArg& a) { fn(static_cast<T*>(obj), a); }});
    return *this;
  }
  TypeInfo& info_;
};

// Registers a component type under the name scene files use.
template <class T>
TypeBuilder<T> RegisterComponent(const std::string& name) {
  TypeInfo& info = TypeRegistry::Get().Add(name, typeid(T));
  info.isComponent = true;
  info.hookBits = ComponentHookBitsOf<T>();
  info.create = [] { return std::unique_ptr<Component>(new T()); };
  return TypeBuilder<T>(info);
}

// Registers a plain serialisable struct (a field type made of fields).
template <class T>
TypeBuilder<T> RegisterStruct(const std::string& name) {
  TypeInfo& info = TypeRegistry::Get().Add(name, typeid(T));
  info.assign = [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
  return TypeBuilder<T>(info);
}

}  // namespace engine
