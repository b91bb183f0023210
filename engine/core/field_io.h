#pragma once
// How each kind of field is read from a scene file and copied when an object
// is cloned. Scene file forms:
//   numbers, bools, strings as JSON values; enums by value or by name;
//   Vec2/Vec3/Vec4 as [x, y(, z, w)]; Quat as [x, y, z, w] or Euler degrees
//   [x, y, z]; Color as [r, g, b(, a)] or "#RRGGBB(AA)"; Rect [x, y, w, h];
//   arrays and lists as JSON arrays; Ref<T> as {"$ref": "Root/Child"} (an
//   object path in the same file; T is found on that object) or null;
//   std::shared_ptr<Asset> as {"$asset": "path"}; registered structs as
//   objects of their fields.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/enum_names.h"
#include "engine/core/field_io_fwd.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

struct TypeInfo;

namespace field_io_detail {
void Error(ReadContext& ctx, const std::string& message);
bool ReadFloats(const nlohmann::json& v, float* out, int minCount, int maxCount, ReadContext& ctx);
bool ReadColor(const nlohmann::json& v, Color& out, ReadContext& ctx);
// Queues resolution of {"$ref": path} once every object of the file exists.
void QueueRef(const nlohmann::json& v, ReadContext& ctx, std::function<void(GameObject*)> assign);
Object* RemapObject(const CloneContext& ctx, Object* original);
const TypeInfo* StructType(std::type_index type);
void ReadStruct(const TypeInfo& info, void* instance, const nlohmann::json& v, ReadContext& ctx);
void CopyStruct(const TypeInfo& info, const void* from, void* to, CloneContext& ctx);
}  // namespace field_io_detail

template <class M, class Enable>
struct FieldIO {
  // Registered plain structs (the fallback for class types).
  static void Read(const nlohmann::json& v, M& out, ReadContext& ctx) {
    const TypeInfo* info = field_io_detail::StructType(typeid(M));
    if (!info) return field_io_detail::Error(ctx, "this field's type is not registered for scene files");
    field_io_detail::ReadStruct(*info, &out, v, ctx);
  }
  static void Copy(const M& from, M& to, CloneContext& ctx) {
    if (const TypeInfo* info = field_io_detail::StructType(typeid(M)))
      field_io_detail::CopyStruct(*info, &from, &to, ctx);
    else to = from;
  }
};

template <class M>
struct FieldIO<M, std::enable_if_t<std::is_arithmetic_v<M> && !std::is_same_v<M, bool>>> {
  static void Read(const nlohmann::json& v, M& out, ReadContext& ctx) {
    if (!v.is_number()) return field_io_detail::Error(ctx, "expected a number");
    out = v.get<M>();
  }
  static void Copy(const M& from, M& to, CloneContext&) { to = from; }
};

template <>
struct FieldIO<bool> {
  static void Read(const nlohmann::json& v, bool& out, ReadContext& ctx) {
    if (v.is_boolean()) out = v.get<bool>();
    else if (v.is_number_integer()) out = v.get<int>() != 0;
    else field_io_detail::Error(ctx, "expected true or false");
  }
  static void Copy(const bool& from, bool& to, CloneContext&) { to = from; }
};

template <>
struct FieldIO<std::string> {
  static void Read(const nlohmann::json& v, std::string& out, ReadContext& ctx) {
    if (!v.is_string()) return field_io_detail::Error(ctx, "expected a string");
    out = v.get<std::string>();
  }
  static void Copy(const std::string& from, std::string& to, CloneContext&) { to = from; }
};

template <class E>
struct FieldIO<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const nlohmann::json& v, E& out, ReadContext& ctx) {
    if (v.is_number_integer()) {
      out = static_cast<E>(v.get<int>());
      return;
    }
    if constexpr (NamedEnum<E>) {
      if (v.is_string()) {
        for (const auto& [name, value] : EnumNames<E>::values)
          if (v.get<std::string>() == name) {
            out = value;
            return;
          }
        return field_io_detail::Error(ctx, "unknown enum value \"" + v.get<std::string>() + "\"");
      }
    }
    field_io_detail::Error(ctx, "expected an enum value");
  }
  static void Copy(const E& from, E& to, CloneContext&) { to = from; }
};

template <int N>
struct VecIO {
  template <class V>
  static void Read(const nlohmann::json& v, V& out, ReadContext& ctx) {
    float f[N] = {};
    if (field_io_detail::ReadFloats(v, f, N, N, ctx))
      for (int i = 0; i < N; ++i) out[i] = f[i];
  }
};
template <>
struct FieldIO<Vec2> : VecIO<2> {
  static void Copy(const Vec2& from, Vec2& to, CloneContext&) { to = from; }
};
template <>
struct FieldIO<Vec3> : VecIO<3> {
  static void Copy(const Vec3& from, Vec3& to, CloneContext&) { to = from; }
};
template <>
struct FieldIO<Vec4> : VecIO<4> {
  static void Copy(const Vec4& from, Vec4& to, CloneContext&) { to = from; }
};

template <>
struct FieldIO<Quat> {
  static void Read(const nlohmann::json& v, Quat& out, ReadContext& ctx) {
    float f[4] = {};
    if (!field_io_detail::ReadFloats(v, f, 3, 4, ctx)) return;
    out = v.size() == 3 ? QuatFromEuler({f[0], f[1], f[2]}) : glm::normalize(Quat(f[3], f[0], f[1], f[2]));
  }
  static void Copy(const Quat& from, Quat& to, CloneContext&) { to = from; }
};

template <>
struct FieldIO<Color> {
  static void Read(const nlohmann::json& v, Color& out, ReadContext& ctx) { field_io_detail::ReadColor(v, out, ctx); }
  static void Copy(const Color& from, Color& to, CloneContext&) { to = from; }
};

template <>
struct FieldIO<Rect> {
  static void Read(const nlohmann::json& v, Rect& out, ReadContext& ctx) {
    float f[4] = {};
    if (field_io_detail::ReadFloats(v, f, 4, 4, ctx)) out = {f[0], f[1], f[2], f[3]};
  }
  static void Copy(const Rect& from, Rect& to, CloneContext&) { to = from; }
};

template <class T>
struct FieldIO<std::vector<T>> {
  static void Read(const nlohmann::json& v, std::vector<T>& out, ReadContext& ctx) {
    if (!v.is_array()) return field_io_detail::Error(ctx, "expected an array");
    out.clear();
    out.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) FieldIO<T>::Read(v[i], out[i], ctx);
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, CloneContext& ctx) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) FieldIO<T>::Copy(from[i], to[i], ctx);
  }
  static_assert(!std::is_same_v<T, bool>, "use std::vector<int> or a struct: vector<bool> has no references");
};

template <class T>
struct FieldIO<Ref<T>> {
  static void Read(const nlohmann::json& v, Ref<T>& out, ReadContext& ctx) {
    out.Reset();
    if (v.is_null()) return;
    // The Ref lives inside a component that does not move after creation,
    // so its address stays valid until the fix-up runs.
    Ref<T>* target = &out;
    field_io_detail::QueueRef(v, ctx, [target](GameObject* go) {
      if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
        *target = Ref<T>(go);
      } else {
        *target = Ref<T>(go ? go->GetComponent<T>() : nullptr);
      }
    });
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, CloneContext& ctx) {
    to = Ref<T>(static_cast<T*>(field_io_detail::RemapObject(ctx, from.Get())));
  }
};

template <class A>
struct FieldIO<std::shared_ptr<A>> {
  static void Read(const nlohmann::json& v, std::shared_ptr<A>& out, ReadContext& ctx) {
    if (v.is_null()) {
      out.reset();
      return;
    }
    if (!v.is_object() || !v.contains("$asset") || !v["$asset"].is_string())
      return field_io_detail::Error(ctx, "expected {\"$asset\": \"path\"}");
    out = LoadAsset<A>(v["$asset"].get<std::string>());
    if (!out) field_io_detail::Error(ctx, "asset \"" + v["$asset"].get<std::string>() + "\" could not be loaded");
  }
  static void Copy(const std::shared_ptr<A>& from, std::shared_ptr<A>& to, CloneContext&) { to = from; }
};

}  // namespace engine
