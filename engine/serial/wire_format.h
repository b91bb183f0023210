#pragma once
// Internal: the record codes of MS-NRBF and other constants of the wire format
// shared by the reader and the writer.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/serial/value.h"

namespace engine::nrbf::wire {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

// "ClassWithMembersAndTypes", ...; "record type 99" for unknown codes.
std::string RecordTypeName(uint8_t code);
// A record for error messages: its type and, when known, its class in quotes.
std::string DescribeRecord(uint8_t code, const std::string* className);

enum class BinaryArrayType : uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// The stream header .NET writes: root object 1, header id -1, version 1.0.
inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

// The name and members .NET gives System.Collections.Generic.List<T>.
inline constexpr std::string_view kListClassPrefix = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kListVersion = "_version";

// Bytes of a fixed-size primitive on the wire; 0 for the variable-size ones
// (Char is 1 to 3 bytes of UTF-8, Decimal a length-prefixed string).
int PrimitiveSize(PrimitiveType type);

// The unsigned integer with the bytes of a fixed-size primitive.
template <size_t N>
using UnsignedOfSize =
    std::conditional_t<N == 1, uint8_t,
                       std::conditional_t<N == 2, uint16_t, std::conditional_t<N == 4, uint32_t, uint64_t>>>;
bool IsValidPrimitive(uint8_t code);

}  // namespace engine::nrbf::wire
