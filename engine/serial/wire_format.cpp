/*
 * Maps the numeric codes of the wire format to names and sizes. RecordTypeName turns a record code
 * into text and DescribeRecord adds a class name to it. PrimitiveSize and IsValidPrimitive answer
 * questions about primitive types, and none of these functions keeps state.
 */
#include "engine/serial/wire_format.h"

#include <string>

namespace engine::nrbf::wire {

std::string RecordTypeName(uint8_t code) {
  // RecordType has a fixed underlying type, so casting any byte is well defined. A code without an
  // enumerator, such as 18, matches no case and falls through to the numeric text.
  switch (static_cast<RecordType>(code)) {
    case RecordType::SerializedStreamHeader: return "SerializedStreamHeader";
    case RecordType::ClassWithId: return "ClassWithId";
    case RecordType::SystemClassWithMembers: return "SystemClassWithMembers";
    case RecordType::ClassWithMembers: return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString: return "BinaryObjectString";
    case RecordType::BinaryArray: return "BinaryArray";
    case RecordType::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
    case RecordType::MemberReference: return "MemberReference";
    case RecordType::ObjectNull: return "ObjectNull";
    case RecordType::MessageEnd: return "MessageEnd";
    case RecordType::BinaryLibrary: return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256: return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple: return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive: return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject: return "ArraySingleObject";
    case RecordType::ArraySingleString: return "ArraySingleString";
    case RecordType::MethodCall: return "MethodCall";
    case RecordType::MethodReturn: return "MethodReturn";
  }
  // std::to_string takes the byte as an int, so 99 gives "record type 99" and not a character.
  return "record type " + std::to_string(code);
}

std::string DescribeRecord(uint8_t code, const std::string* className) {
  return className ? RecordTypeName(code) + " \"" + *className + "\"" : RecordTypeName(code);
}

int PrimitiveSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    // These have no fixed width, so a caller must treat 0 as "not fixed" and never as a length to
    // skip.
    case PrimitiveType::None:
    case PrimitiveType::Char:
    case PrimitiveType::Decimal: return 0;
  }
  return 0;
}

// Accepts 1 to 3 and 5 to 16, and refuses 0, 4 and 17 upwards.
bool IsValidPrimitive(uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

}  // namespace engine::nrbf::wire
