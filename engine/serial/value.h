#pragma once
// The value model of an MS-NRBF stream (the .NET BinaryFormatter format):
// null, primitives, strings, records (a class with ordered, typed members),
// arrays and generic lists. The reader produces it, the writer consumes it;
// game code usually goes through mapping.h instead of building it by hand.
//
// Records, arrays and lists are held by shared pointers: a stream may refer
// to one object from several places, and the reader keeps that sharing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine::nrbf {

// .NET primitive types with their wire codes. Code 4 is unused by the format.
enum class PrimitiveType : uint8_t {
  None = 0,  // not a primitive
  Boolean = 1,
  Byte = 2,
  Char = 3,     // one UTF-16 code unit, stored as UTF-8
  Decimal = 5,  // stored as its invariant decimal text
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,  // 100-nanosecond ticks
  DateTime = 13,  // ticks in the low 62 bits, the kind in the top 2 bits
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// "System.Int32" and so on; "" for None.
std::string_view PrimitiveTypeName(PrimitiveType type);

// A Char's UTF-8 bytes, as .NET stores a Char (1 to 3 bytes).
std::string CharToUtf8(char16_t c);

// How a member or an array element is declared (the format's BinaryType).
enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,       // System.Object: any value, boxed primitives included
  SystemClass = 3,  // a class of the .NET core library (mscorlib)
  Class = 4,        // a class of another library
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// The full name of the .NET core library, as .NET writes it.
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// A declared type. Build one with the factories below.
struct TypeRef {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
  std::string className;                          // SystemClass and Class; array classes end in "[]"
  std::string library;                            // Class only: the full library (assembly) name

  static TypeRef Primitive(PrimitiveType type);
  static TypeRef String();
  static TypeRef Object();
  static TypeRef SystemClass(std::string className);
  static TypeRef Class(std::string className, std::string library);
  // A one-dimensional array of `element` (int[] -> PrimitiveArray, Foo[] -> Class "Foo[]").
  static TypeRef ArrayOf(const TypeRef& element);
  // System.Collections.Generic.List<element>.
  static TypeRef ListOf(const TypeRef& element);

  // The assembly-qualified name .NET puts inside generic type names,
  // e.g. "System.String, mscorlib, Version=4.0.0.0, ..." or "Foo, MyLib, ...".
  std::string QualifiedName() const;

  bool operator==(const TypeRef&) const = default;
};

// Primitive payloads that are not plain C++ numbers.
struct Decimal {
  std::string text;  // invariant culture, e.g. "1.25"
  bool operator==(const Decimal&) const = default;
};
struct TimeSpan {
  int64_t ticks = 0;
  bool operator==(const TimeSpan&) const = default;
};
struct DateTime {
  uint64_t raw = 0;  // as stored: ticks | kind << 62
  bool operator==(const DateTime&) const = default;
};

struct Record;
struct Sequence;
using RecordPtr = std::shared_ptr<Record>;
using SequencePtr = std::shared_ptr<Sequence>;

// The C++ types that carry a primitive, in wire-code order.
template <class T>
concept PrimitivePayload = std::is_same_v<T, bool> || std::is_same_v<T, uint8_t> || std::is_same_v<T, char16_t> ||
    std::is_same_v<T, Decimal> || std::is_same_v<T, double> || std::is_same_v<T, int16_t> ||
    std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, int8_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, TimeSpan> || std::is_same_v<T, DateTime> || std::is_same_v<T, uint16_t> ||
    std::is_same_v<T, uint32_t> || std::is_same_v<T, uint64_t>;

class Value {
 public:
  enum class Kind { Null, Primitive, String, Record, Array, List };

  Value() = default;  // null
  // A primitive of exactly the C++ type given (int32_t is Int32, float is
  // Single, char16_t is Char, ...); there are no implicit conversions.
  template <PrimitivePayload T>
  explicit Value(T primitive) : storage_(primitive) {}
  explicit Value(std::string text) : storage_(std::make_shared<const std::string>(std::move(text))) {}
  explicit Value(const char* text) : Value(std::string(text)) {}
  explicit Value(RecordPtr record);
  // A one-dimensional array / a System.Collections.Generic.List<T>.
  static Value Array(SequencePtr sequence);
  static Value List(SequencePtr sequence);

  Kind kind() const;
  bool IsNull() const { return kind() == Kind::Null; }
  // The primitive type, or None when this is not a primitive.
  PrimitiveType primitiveType() const;

  // The payload if it is of type T (a primitive payload or std::string), else nullptr.
  template <class T>
  const T* As() const {
    if constexpr (std::is_same_v<T, std::string>) {
      const Text* text = std::get_if<Text>(&storage_);
      return text ? text->get() : nullptr;
    } else {
      return std::get_if<T>(&storage_);
    }
  }
  // The record / the array or list, or nullptr.
  const Record* AsRecord() const;
  const Sequence* AsSequence() const;
  // The shared pointers themselves (empty for other kinds); the writer keeps
  // an object shared by several members as one object.
  RecordPtr SharedRecord() const;
  SequencePtr SharedSequence() const;

  // Same kind and equal contents, following records and sequences deeply
  // (the reader never makes cyclic values; hand-made ones must not be).
  bool operator==(const Value& other) const;

 private:
  // Strings are shared like objects: a stream may refer to one string from
  // many places, and copies of a value must not copy the text.
  using Text = std::shared_ptr<const std::string>;
  std::variant<std::monostate, bool, uint8_t, char16_t, Decimal, double, int16_t, int32_t, int64_t, int8_t, float,
               TimeSpan, DateTime, uint16_t, uint32_t, uint64_t, Text, RecordPtr, SequencePtr>
      storage_;
  bool isList_ = false;
};

struct Member {
  std::string name;
  TypeRef type;
  Value value;
  bool operator==(const Member&) const = default;
};

// One object of a class: its full .NET name ("Lumetta.SDK.GameConfig"), the
// library that declares it ("" for classes of the core library) and its
// members in declaration order, which is the order they are stored in.
struct Record {
  std::string className;
  std::string library;
  std::vector<Member> members;

  // The member called `name`, or nullptr.
  const Member* Find(std::string_view name) const;
  bool operator==(const Record&) const = default;
};

// The elements of an array or a List<T>, all declared as `elementType`.
struct Sequence {
  TypeRef elementType;
  std::vector<Value> items;
  bool operator==(const Sequence&) const = default;
};

// Whether `value` may be stored where `declared` is the declared type: null
// fits any reference type, a primitive only its own type, records, lists and
// arrays fit class types, arrays fit array types with the same element type.
bool IsAssignable(const TypeRef& declared, const Value& value);

}  // namespace engine::nrbf
