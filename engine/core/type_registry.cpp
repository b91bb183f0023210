/*
 * Keeps the type records, looked up by scene-file name or by C++ type, and provides the helpers
 * that read and copy field values. Bad input is recorded in the ReadContext with its location, and
 * reading carries on. References to objects are queued as fixups, to run once the objects exist.
 */
#include "engine/core/type_registry.h"

#include <algorithm>

namespace engine {

// The first match wins, so of two fields with one name the one registered earlier is used.
const FieldInfo* TypeInfo::FindField(const std::string& field) const {
  for (const FieldInfo& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& method) const {
  for (const MethodInfo& m : methods)
    if (m.name == method) return &m;
  return nullptr;
}

// Built on the first call, so registration does not depend on the order in which static objects
// are initialised.
TypeRegistry& TypeRegistry::Get() {
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::Add(const std::string& name, std::type_index type) {
  // Registering again (a second engine in one test process) starts afresh.
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->cppType = type;
  TypeInfo& ref = *info;
  // Moving the pointer leaves the record at its address, so ref stays valid. Reusing a name
  // destroys the previous record, and pointers to it must not be used afterwards.
  byName_[name] = std::move(info);
  byType_[type] = &ref;
  return ref;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, info] : byName_) names.push_back(name);
  // Hash map order is unspecified; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

const TypeInfo* FindTypeInfoFor(const std::type_info& type) { return TypeRegistry::Get().Find(type); }

std::string ReadContext::Where() const {
  std::string w = file.empty() ? "<memory>" : file;
  if (!objectPath.empty()) w += ": object \"" + objectPath + "\"";
  if (!typeName.empty()) w += ": " + typeName;
  if (!fieldName.empty()) w += ": field \"" + fieldName + "\"";
  return w;
}

void ReadContext::Error(const std::string& message) { errors.push_back(Where() + ": " + message); }

namespace field_io_detail {

void Error(ReadContext& ctx, const std::string& message) { ctx.Error(message); }

// Needs room for maxCount floats in out. Elements past the array's end keep their values, and a
// non-number midway leaves the earlier ones already written.
bool ReadFloats(const nlohmann::json& v, float* out, int minCount, int maxCount, ReadContext& ctx) {
  // A non-array becomes -1, which fails the range check below along with wrong lengths.
  const int n = v.is_array() ? static_cast<int>(v.size()) : -1;
  if (n < minCount || n > maxCount) {
    ctx.Error(minCount == maxCount ? "expected an array of " + std::to_string(minCount) + " numbers"
                                   : "expected an array of " + std::to_string(minCount) + " to " +
                                         std::to_string(maxCount) + " numbers");
    return false;
  }
  for (int i = 0; i < n; ++i) {
    if (!v[i].is_number()) {
      ctx.Error("expected numbers in the array");
      return false;
    }
    out[i] = v[i].get<float>();
  }
  return true;
}

static int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ReadColor(const nlohmann::json& v, Color& out, ReadContext& ctx) {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    // The length is checked first, so s[0] and begin() + 1 are never reached for an empty string.
    const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                    std::all_of(s.begin() + 1, s.end(), [](char c) { return HexDigit(c) >= 0; });
    if (!ok) {
      ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
      return false;
    }
    auto byte = [&](size_t i) { return (HexDigit(s[i]) * 16 + HexDigit(s[i + 1])) / 255.0f; };
    // "#FF8000" gives 255/255 = 1, 128/255 = about 0.5 and 0, with alpha 1 because no fourth pair
    // is present.
    out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return true;
  }
  // Alpha starts at 1 for three-number arrays. Reading into a temporary leaves out unchanged on
  // failure.
  float f[4] = {0, 0, 0, 1};
  if (!ReadFloats(v, f, 3, 4, ctx)) return false;
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

void QueueRef(const nlohmann::json& v, ReadContext& ctx, std::function<void(GameObject*)> assign) {
  // A JSON null also ends up in this error, so callers that accept null must handle it before
  // calling.
  if (!v.is_object() || !v.contains("$ref") || !v["$ref"].is_string()) {
    ctx.Error("expected {\"$ref\": \"object path\"} or null");
    return;
  }
  const std::string path = v["$ref"].get<std::string>();
  // The location is saved now because ctx will describe another place by the time the fixup runs.
  const std::string where = ctx.Where();
  // Holds ctx by reference, so the context must stay alive and in place until its fixups have run.
  ctx.fixups.push_back([&ctx, path, where, assign = std::move(assign)] {
    GameObject* go = ctx.findObject ? ctx.findObject(path) : nullptr;
    if (!go) {
      ctx.errors.push_back(where + ": no object \"" + path + "\" in this file");
      return;
    }
    assign(go);
  });
}

// Objects outside the cloned hierarchy are not in the map and stay as they are.
Object* RemapObject(const CloneContext& ctx, Object* original) { return original ? ctx.Remap(original) : nullptr; }

const TypeInfo* StructType(std::type_index type) {
  const TypeInfo* info = TypeRegistry::Get().Find(type);
  return info && !info->isComponent ? info : nullptr;
}

void ReadStruct(const TypeInfo& info, void* instance, const nlohmann::json& v, ReadContext& ctx) {
  if (!v.is_object()) return ctx.Error("expected an object with the fields of " + info.name);
  const std::string outer = ctx.fieldName;
  for (const auto& [key, value] : v.items()) {
    // Nested names build up for error messages: key "speed" inside "stats" reads as "stats.speed".
    // The outer name is restored after the loop so later errors do not inherit the last key.
    ctx.fieldName = outer + "." + key;
    if (const FieldInfo* f = info.FindField(key)) f->read(instance, value, ctx);
    else ctx.Error("unknown field of " + info.name);
  }
  ctx.fieldName = outer;
}

void CopyStruct(const TypeInfo& info, const void* from, void* to, CloneContext& ctx) {
  // Whole-struct assignment comes first, carrying members that have no registered field. The field
  // copies follow because they receive ctx and can remap references; the reverse order would
  // overwrite their results.
  info.assign(from, to);
  for (const FieldInfo& f : info.fields) f.copy(from, to, ctx);
}

}  // namespace field_io_detail
}  // namespace engine
