#pragma once
// Filling mapped structs (see mapping.h) from JSON, through the same field
// tables, so that a record's JSON form and its stream agree on names.
//
// A member missing from the JSON, or null, leaves the field at its default
// (an optional becomes empty). A member the schema does not know, a value of
// the wrong JSON type, or a number out of the field's range throws
// nrbf::Error naming the member ("JSON member adsFrequencyDef.Interstitial: ...").
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/serial/mapping.h"

namespace engine::nrbf {

[[noreturn]] void ThrowJsonMismatch(const Path& path, std::string_view expected, const nlohmann::json& found);
[[noreturn]] void ThrowUnknownJsonMember(const Path& path, std::string_view name);

template <class M>
struct JsonCodec;  // void FromJson(const nlohmann::json&, M&, const Path&)

template <>
struct JsonCodec<bool> {
  static void FromJson(const nlohmann::json& json, bool& field, const Path& path) {
    if (json.is_null()) return;
    if (!json.is_boolean()) ThrowJsonMismatch(path, "true or false", json);
    field = json.get<bool>();
  }
};

template <class M>
requires std::integral<M> &&(!std::same_as<M, bool>)&&(!std::same_as<M, char16_t>)struct JsonCodec<M> {
  static void FromJson(const nlohmann::json& json, M& field, const Path& path) {
    if (json.is_null()) return;
    bool fits = json.is_number_unsigned()  ? std::in_range<M>(json.get<uint64_t>())
                : json.is_number_integer() ? std::in_range<M>(json.get<int64_t>())
                                           : false;
    if (!fits)
      ThrowJsonMismatch(path,
                        "an integer from " + std::to_string(std::numeric_limits<M>::min()) + " to " +
                            std::to_string(std::numeric_limits<M>::max()),
                        json);
    field = json.is_number_unsigned() ? static_cast<M>(json.get<uint64_t>()) : static_cast<M>(json.get<int64_t>());
  }
};

template <std::floating_point M>
struct JsonCodec<M> {
  static void FromJson(const nlohmann::json& json, M& field, const Path& path) {
    if (json.is_null()) return;
    if (!json.is_number()) ThrowJsonMismatch(path, "a number", json);
    field = json.get<M>();
  }
};

template <>
struct JsonCodec<std::string> {
  static void FromJson(const nlohmann::json& json, std::string& field, const Path& path) {
    if (json.is_null()) return;
    if (!json.is_string()) ThrowJsonMismatch(path, "a string", json);
    field = json.get<std::string>();
  }
};

template <class M>
struct JsonCodec<std::optional<M>> {
  static void FromJson(const nlohmann::json& json, std::optional<M>& field, const Path& path) {
    if (json.is_null()) return field.reset();
    JsonCodec<M>::FromJson(json, field.emplace(), path);
  }
};

template <class M>
struct JsonCodec<std::vector<M>> {
  static void FromJson(const nlohmann::json& json, std::vector<M>& field, const Path& path) {
    if (json.is_null()) return;
    if (!json.is_array()) ThrowJsonMismatch(path, "an array", json);
    field.assign(json.size(), M{});
    for (size_t i = 0; i < field.size(); ++i) JsonCodec<M>::FromJson(json[i], field[i], {&path, "", i});
  }
};

template <Mapped T>
struct JsonCodec<T> {
  static void FromJson(const nlohmann::json& json, T& data, const Path& path) {
    if (json.is_null()) return;
    if (!json.is_object()) ThrowJsonMismatch(path, "an object", json);
    for (const auto& [name, value] : json.items())
      if (!HasField(name)) ThrowUnknownJsonMember(path, name);
    std::apply([&](const auto&... field) { (ReadMember(json, data, field, path), ...); }, RecordSchema<T>::fields);
  }

 private:
  static bool HasField(std::string_view name) {
    return std::apply([&](const auto&... field) { return ((field.name == name) || ...); }, RecordSchema<T>::fields);
  }

  template <class M>
  static void ReadMember(const nlohmann::json& json, T& data, const Field<T, M>& field, const Path& path) {
    auto member = json.find(field.name);
    if (member != json.end()) JsonCodec<M>::FromJson(*member, data.*field.member, {&path, field.name, 0});
  }
};

// The struct described by `json`, starting from T's defaults.
template <class T>
T FromJson(const nlohmann::json& json) {
  T data{};
  JsonCodec<T>::FromJson(json, data, Path{});
  return data;
}

}  // namespace engine::nrbf
