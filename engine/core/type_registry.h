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
//
// The builder reads fields through field_io.h (the whole JSON library), so
// headers include type_info.h instead and only the registering .cpp files
// include this one.
#include <cassert>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/field_io.h"
#include "engine/core/type_info.h"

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
