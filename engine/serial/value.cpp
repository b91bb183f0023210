/*
 * Implements naming of declared types, construction and inspection of values, deep comparison and
 * the check of a value against a declared type. A value keeps its content in one variant whose
 * active alternative gives the kind, and a flag tells lists from arrays. The type factories bring
 * equal types to the same form, which lets plain equality compare them. IsAssignable relies on
 * this when it rebuilds an array's type from its elements.
 */
#include "engine/serial/value.h"

#include <cassert>

namespace engine::nrbf {

std::string_view PrimitiveTypeName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::None: return "";
    case PrimitiveType::Boolean: return "System.Boolean";
    case PrimitiveType::Byte: return "System.Byte";
    case PrimitiveType::Char: return "System.Char";
    case PrimitiveType::Decimal: return "System.Decimal";
    case PrimitiveType::Double: return "System.Double";
    case PrimitiveType::Int16: return "System.Int16";
    case PrimitiveType::Int32: return "System.Int32";
    case PrimitiveType::Int64: return "System.Int64";
    case PrimitiveType::SByte: return "System.SByte";
    case PrimitiveType::Single: return "System.Single";
    case PrimitiveType::TimeSpan: return "System.TimeSpan";
    case PrimitiveType::DateTime: return "System.DateTime";
    case PrimitiveType::UInt16: return "System.UInt16";
    case PrimitiveType::UInt32: return "System.UInt32";
    case PrimitiveType::UInt64: return "System.UInt64";
  }
  // Reached for a value that matches no enumerator, such as the unused code 4.
  return "";
}

// Encodes by range: U+00E9 becomes C3 A9 and U+20AC becomes E2 82 AC. One 16-bit unit never needs
// more than three bytes; half of a surrogate pair is encoded by itself as three.
std::string CharToUtf8(char16_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | c >> 6);
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | c >> 12);
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

TypeRef TypeRef::Primitive(PrimitiveType type) {
  assert(type != PrimitiveType::None);
  return {BinaryType::Primitive, type, {}, {}};
}
TypeRef TypeRef::String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
TypeRef TypeRef::Object() { return {BinaryType::Object, PrimitiveType::None, {}, {}}; }
TypeRef TypeRef::SystemClass(std::string className) {
  return {BinaryType::SystemClass, PrimitiveType::None, std::move(className), {}};
}
TypeRef TypeRef::Class(std::string className, std::string library) {
  return {BinaryType::Class, PrimitiveType::None, std::move(className), std::move(library)};
}

// Arrays of primitives, strings and objects have binary types of their own. Others become a class
// named with "[]", which keeps the element's library if it has one; an array of int[] is the
// system class "System.Int32[][]".
TypeRef TypeRef::ArrayOf(const TypeRef& element) {
  switch (element.binaryType) {
    case BinaryType::Primitive: return {BinaryType::PrimitiveArray, element.primitive, {}, {}};
    case BinaryType::String: return {BinaryType::StringArray, PrimitiveType::None, {}, {}};
    case BinaryType::Object: return {BinaryType::ObjectArray, PrimitiveType::None, {}, {}};
    case BinaryType::SystemClass: return SystemClass(element.className + "[]");
    case BinaryType::Class: return Class(element.className + "[]", element.library);
    case BinaryType::ObjectArray: return SystemClass("System.Object[][]");
    case BinaryType::StringArray: return SystemClass("System.String[][]");
    case BinaryType::PrimitiveArray: return SystemClass(std::string(PrimitiveTypeName(element.primitive)) + "[][]");
  }
  return Object();
}

// The element's name includes its assembly, and the inner brackets keep the commas in it apart
// from the list of type arguments.
TypeRef TypeRef::ListOf(const TypeRef& element) {
  return SystemClass("System.Collections.Generic.List`1[[" + element.QualifiedName() + "]]");
}

// Class supplies its own library; the other types belong to the core library.
std::string TypeRef::QualifiedName() const {
  auto inCore = [](std::string name) { return name + ", " + std::string(kCoreLibrary); };
  switch (binaryType) {
    case BinaryType::Primitive: return inCore(std::string(PrimitiveTypeName(primitive)));
    case BinaryType::String: return inCore("System.String");
    case BinaryType::Object: return inCore("System.Object");
    case BinaryType::SystemClass: return inCore(className);
    case BinaryType::Class: return className + ", " + library;
    case BinaryType::ObjectArray: return inCore("System.Object[]");
    case BinaryType::StringArray: return inCore("System.String[]");
    case BinaryType::PrimitiveArray: return inCore(std::string(PrimitiveTypeName(primitive)) + "[]");
  }
  return {};
}

// Null must be expressed with the default constructor: a null pointer here would give a value of
// kind Record whose AsRecord returns nullptr.
Value::Value(RecordPtr record) : storage_(std::move(record)) { assert(std::get<RecordPtr>(storage_)); }

Value Value::Array(SequencePtr sequence) {
  assert(sequence);
  Value value;
  value.storage_ = std::move(sequence);
  return value;
}

// Lists and arrays share the same storage, and this flag alone separates them.
Value Value::List(SequencePtr sequence) {
  Value value = Array(std::move(sequence));
  value.isList_ = true;
  return value;
}

Value::Kind Value::kind() const {
  if (std::holds_alternative<std::monostate>(storage_)) return Kind::Null;
  if (std::holds_alternative<Text>(storage_)) return Kind::String;
  if (std::holds_alternative<RecordPtr>(storage_)) return Kind::Record;
  if (std::holds_alternative<SequencePtr>(storage_)) return isList_ ? Kind::List : Kind::Array;
  // What remains are the primitive alternatives, so a new non-primitive alternative needs its own
  // test above.
  return Kind::Primitive;
}

PrimitiveType Value::primitiveType() const {
  // The variant's primitive alternatives are listed in wire-code order,
  // skipping the unused code 4.
  if (kind() != Kind::Primitive) return PrimitiveType::None;
  // Char at index 3 keeps code 3, Decimal at index 4 becomes 5 and UInt64 at index 15 becomes 16.
  // Reordering the variant would break this mapping.
  size_t index = storage_.index();
  return static_cast<PrimitiveType>(index < 4 ? index : index + 1);
}

const Record* Value::AsRecord() const {
  const RecordPtr* record = std::get_if<RecordPtr>(&storage_);
  return record ? record->get() : nullptr;
}

const Sequence* Value::AsSequence() const {
  const SequencePtr* sequence = std::get_if<SequencePtr>(&storage_);
  return sequence ? sequence->get() : nullptr;
}

// Returns a copy of the pointer, so the caller shares ownership of the record.
RecordPtr Value::SharedRecord() const {
  const RecordPtr* record = std::get_if<RecordPtr>(&storage_);
  return record ? *record : nullptr;
}

SequencePtr Value::SharedSequence() const {
  const SequencePtr* sequence = std::get_if<SequencePtr>(&storage_);
  return sequence ? *sequence : nullptr;
}

bool Value::operator==(const Value& other) const {
  // Equal kinds guarantee that the other side's pointer lookups below succeed, and also keep a
  // list from equalling an array with the same items.
  if (kind() != other.kind()) return false;
  if (const Record* record = AsRecord()) return *record == *other.AsRecord();
  if (const Sequence* sequence = AsSequence()) return *sequence == *other.AsSequence();
  if (const std::string* text = As<std::string>()) return *text == *other.As<std::string>();
  // Just nulls and primitives get here. Strings, records and sequences are compared above because
  // the variant would compare their pointers, not their contents. Different primitive types stay
  // unequal, so Int32 1 is not Int64 1.
  return storage_ == other.storage_;
}

// Searches in order, so the first of several members with the same name wins. The pointer refers
// into members and is invalidated when that vector reallocates.
const Member* Record::Find(std::string_view name) const {
  for (const Member& member : members)
    if (member.name == name) return &member;
  return nullptr;
}

bool IsAssignable(const TypeRef& declared, const Value& value) {
  using Kind = Value::Kind;
  Kind kind = value.kind();
  switch (declared.binaryType) {
    // Null and other non-primitives report None, so they do not match a real primitive type.
    case BinaryType::Primitive: return value.primitiveType() == declared.primitive;
    case BinaryType::Object: return true;
    case BinaryType::String: return kind == Kind::Null || kind == Kind::String;
    case BinaryType::SystemClass:
    case BinaryType::Class:
      // Class names are not compared. Arrays are accepted because arrays of classes and nested
      // arrays are themselves declared as class types.
      return kind == Kind::Null || kind == Kind::Record || kind == Kind::List || kind == Kind::Array;
    case BinaryType::ObjectArray:
    case BinaryType::StringArray:
    case BinaryType::PrimitiveArray:
      // The null test must come first, since AsSequence returns nullptr for null. An array of
      // Int32 rebuilds to the Int32 PrimitiveArray and fits that declaration alone among the
      // primitive arrays; a list is refused even when its elements match.
      return kind == Kind::Null ||
             (kind == Kind::Array && TypeRef::ArrayOf(value.AsSequence()->elementType) == declared);
  }
  return false;
}

}  // namespace engine::nrbf
