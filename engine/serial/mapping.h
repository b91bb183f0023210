#pragma once
// Mapping plain C++ structs to MS-NRBF records and back.
//
// Declare once, next to the struct, which class it is and which fields it
// stores, in declaration order (the order .NET stores and expects them):
//
//   struct AdsFrequencyDef { int32_t Interstitial = 90; ... };
//   template <>
//   struct engine::nrbf::RecordSchema<AdsFrequencyDef> {
//     static constexpr std::string_view className = "Lumetta.SDK.AdsFrequencyDef";
//     static constexpr std::string_view library = "Lumetta.SDK, Version=1.0.0.0, ...";
//     static constexpr auto fields = std::tuple{Field{"Interstitial", &AdsFrequencyDef::Interstitial}, ...};
//   };
//
// then `Serialize(data)` gives the stream and `Deserialize<T>(bytes)` the struct.
//
// Field types: bool, the fixed-size integers, float (Single), double,
// std::string (String), std::optional<X> (X or null), std::vector<X>
// (System.Collections.Generic.List<X>; an array of X reads too) and structs
// with a RecordSchema (a nested record).
//
// Reading is lenient where .NET data may differ harmlessly and strict where
// it would be wrong: a member missing from the stream, or null, leaves the
// field at its default (an optional becomes empty); members the schema does
// not know are ignored; a value of another type, or a record of another
// class, throws nrbf::Error naming the field path ("levelsData[2]").
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/serial/error.h"
#include "engine/serial/reader.h"
#include "engine/serial/value.h"
#include "engine/serial/writer.h"

namespace engine::nrbf {

// One stored field: its .NET member name and the C++ member.
template <class T, class M>
struct Field {
  std::string_view name;
  M T::*member;
};
// Spelled out for compilers without deduction for aggregates (the fuzz
// targets' clang 14).
template <class T, class M>
Field(std::string_view, M T::*) -> Field<T, M>;

// Specialise for each struct stored as a record (see the top of this file).
template <class T>
struct RecordSchema;

template <class T>
concept Mapped = requires {
  RecordSchema<T>::className;
  RecordSchema<T>::library;
  RecordSchema<T>::fields;
};

// The way from the root to a field, built on the stack while mapping and
// turned into text ("adsFrequencyDef.Interstitial", "[3].value") for errors.
struct Path {
  const Path* parent = nullptr;
  std::string_view name;  // a field, or "" for an element
  size_t index = 0;       // the element's index
  std::string ToString() const;
};

// Throws the error of a value that does not fit the field at `path`.
[[noreturn]] void ThrowMismatch(const Path& path, std::string_view expected, const Value& found);

template <class M>
struct Codec;  // TypeRef Type(); Value ToValue(const M&); void FromValue(const Value&, M&, const Path&)

template <PrimitivePayload M>
struct Codec<M> {
  static TypeRef Type() { return TypeRef::Primitive(Value(M{}).primitiveType()); }
  static Value ToValue(const M& field) { return Value(field); }
  static void FromValue(const Value& value, M& field, const Path& path) {
    if (value.IsNull()) return;
    const M* primitive = value.As<M>();
    if (!primitive) ThrowMismatch(path, PrimitiveTypeName(Value(M{}).primitiveType()), value);
    field = *primitive;
  }
};

template <>
struct Codec<std::string> {
  static TypeRef Type() { return TypeRef::String(); }
  static Value ToValue(const std::string& field) { return Value(field); }
  static void FromValue(const Value& value, std::string& field, const Path& path) {
    if (value.IsNull()) return;
    const std::string* text = value.As<std::string>();
    if (!text) ThrowMismatch(path, "a string", value);
    field = *text;
  }
};

template <class M>
struct Codec<std::optional<M>> {
  static TypeRef Type() { return Codec<M>::Type(); }
  static Value ToValue(const std::optional<M>& field) { return field ? Codec<M>::ToValue(*field) : Value(); }
  static void FromValue(const Value& value, std::optional<M>& field, const Path& path) {
    if (value.IsNull()) return field.reset();
    Codec<M>::FromValue(value, field.emplace(), path);
  }
};

template <class M>
struct Codec<std::vector<M>> {
  static TypeRef Type() { return TypeRef::ListOf(Codec<M>::Type()); }
  static Value ToValue(const std::vector<M>& field) {
    auto list = std::make_shared<Sequence>();
    list->elementType = Codec<M>::Type();
    list->items.reserve(field.size());
    for (const M& item : field) list->items.push_back(Codec<M>::ToValue(item));
    return Value::List(std::move(list));
  }
  static void FromValue(const Value& value, std::vector<M>& field, const Path& path) {
    if (value.IsNull()) return;
    const Sequence* sequence = value.AsSequence();
    if (!sequence) ThrowMismatch(path, "a list", value);
    field.assign(sequence->items.size(), M{});
    for (size_t i = 0; i < field.size(); ++i) Codec<M>::FromValue(sequence->items[i], field[i], {&path, "", i});
  }
};

template <Mapped T>
struct Codec<T> {
  using Schema = RecordSchema<T>;

  static TypeRef Type() {
    if (Schema::library.empty()) return TypeRef::SystemClass(std::string(Schema::className));
    return TypeRef::Class(std::string(Schema::className), std::string(Schema::library));
  }

  static Value ToValue(const T& data) {
    auto record = std::make_shared<Record>();
    record->className = Schema::className;
    record->library = Schema::library;
    record->members.reserve(std::tuple_size_v<decltype(Schema::fields)>);
    std::apply([&](const auto&... field) { (AddMember(*record, data, field), ...); }, Schema::fields);
    return Value(std::move(record));
  }

  static void FromValue(const Value& value, T& data, const Path& path) {
    if (value.IsNull()) return;
    const Record* record = value.AsRecord();
    if (!record || record->className != Schema::className)
      ThrowMismatch(path, "a " + std::string(Schema::className) + " record", value);
    size_t position = 0;
    std::apply([&](const auto&... field) { (ReadMember(*record, position++, data, field, path), ...); },
               Schema::fields);
  }

 private:
  template <class M>
  static void AddMember(Record& record, const T& data, const Field<T, M>& field) {
    record.members.push_back({std::string(field.name), Codec<M>::Type(), Codec<M>::ToValue(data.*field.member)});
  }

  template <class M>
  static void ReadMember(const Record& record, size_t position, T& data, const Field<T, M>& field, const Path& path) {
    // Streams of this schema keep the members in schema order; look there first.
    const Member* member = position < record.members.size() && record.members[position].name == field.name
                               ? &record.members[position]
                               : record.Find(field.name);
    if (member) Codec<M>::FromValue(member->value, data.*field.member, {&path, field.name, 0});
  }
};

// The stream of `data` (a mapped struct, or a std::vector of them for a list root).
template <class T>
std::vector<uint8_t> Serialize(const T& data) {
  return Write(Codec<T>::ToValue(data));
}

// The struct stored in `bytes`. Throws nrbf::Error for a damaged stream (see
// Read) or a root that does not map to T (see the top of this file).
template <class T>
T Deserialize(std::span<const uint8_t> bytes, const ReadLimits& limits = {}) {
  T data{};
  Codec<T>::FromValue(Read(bytes, limits), data, Path{});
  return data;
}

}  // namespace engine::nrbf
