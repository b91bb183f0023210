/*
 * Decodes strings, characters and fixed-width values from a byte span, moving one shared position
 * forward. Primitive picks the decoder from a type code, and the decoders build on Fixed, which
 * checks the remaining length before it touches a byte. Every error leaves through Fail, which
 * words it from the context held at that moment, so callers must set the context before they read.
 */
#include "engine/serial/byte_reader.h"

#include <bit>

#include "engine/serial/error.h"
#include "engine/serial/wire_format.h"

namespace engine::nrbf {

// The offset reported is where the context's record starts, not the current position; messages
// that need the exact byte add it themselves.
void ByteReader::Fail(const std::string& problem) const {
  std::string where = context_.label ? context_.label : wire::DescribeRecord(context_.record, context_.className);
  if (context_.member) where += ", member \"" + *context_.member + "\"";
  throw Error("offset " + std::to_string(context_.offset) + ", " + where + ": " + problem, context_.offset);
}

// Comparing with remaining() avoids computing pos_ + count, which could wrap around for a huge
// count.
void ByteReader::Need(size_t count) const {
  if (count > remaining())
    Fail("needs " + std::to_string(count) + " bytes at byte " + std::to_string(pos_) + " but the stream ends at " +
         std::to_string(bytes_.size()));
}

template <class T>
T ByteReader::Fixed() {
  Need(sizeof(T));
  wire::UnsignedOfSize<sizeof(T)> bits = 0;
  // Building the value with shifts gives the same result on any host byte order: the bytes 2C 01
  // read as int16_t give 0x2C | 0x01 << 8 = 300.
  for (size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<decltype(bits)>(bytes_[pos_ + i]) << (8 * i);
  pos_ += sizeof(T);
  return std::bit_cast<T>(bits);
}

uint8_t ByteReader::U8() { return Fixed<uint8_t>(); }
int32_t ByteReader::I32() { return Fixed<int32_t>(); }

std::string ByteReader::LengthPrefixedString() {
  // Seven bits per byte, low groups first; the fifth byte may hold 3 bits.
  uint32_t length = 0;
  for (int shift = 0;; shift += 7) {
    if (shift > 28) Fail("string length prefix longer than 5 bytes at byte " + std::to_string(pos_));
    uint8_t byte = U8();
    // The bytes AC 02 give 0x2C, then 2 << 7 = 256 on top: a length of 300.
    length |= static_cast<uint32_t>(byte & 0x7F) << shift;
    if (!(byte & 0x80)) break;
  }
  if (length > static_cast<uint32_t>(INT32_MAX)) Fail("string length " + std::to_string(length) + " is negative");
  // Checked before the string is built, so a false length fails here instead of causing a large
  // allocation.
  Need(length);
  std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
  pos_ += length;
  return text;
}

char16_t ByteReader::Utf8Char() {
  uint8_t lead = U8();
  if (lead < 0x80) return lead;
  // Leads from 0xF0 up start four-byte sequences, whose code points do not fit one char16_t; 0x80
  // to 0xBF are continuation bytes and cannot lead.
  int extra = lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xC0 && lead < 0xE0 ? 1 : -1;
  if (extra < 0) Fail("Char with the invalid UTF-8 lead byte " + std::to_string(lead));
  uint32_t code = lead & (extra == 1 ? 0x1F : 0x0F);
  for (int i = 0; i < extra; ++i) {
    uint8_t next = U8();
    if ((next & 0xC0) != 0x80) Fail("Char with an invalid UTF-8 continuation byte");
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    code = code << 6 | (next & 0x3F);
  }
  return static_cast<char16_t>(code);
}

Value ByteReader::Primitive(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean: return Value(U8() != 0);
    case PrimitiveType::Byte: return Value(U8());
    case PrimitiveType::Char: return Value(Utf8Char());
    case PrimitiveType::Decimal: return Value(Decimal{LengthPrefixedString()});
    case PrimitiveType::Double: return Value(Fixed<double>());
    case PrimitiveType::Int16: return Value(Fixed<int16_t>());
    case PrimitiveType::Int32: return Value(Fixed<int32_t>());
    case PrimitiveType::Int64: return Value(Fixed<int64_t>());
    case PrimitiveType::SByte: return Value(Fixed<int8_t>());
    case PrimitiveType::Single: return Value(Fixed<float>());
    case PrimitiveType::TimeSpan: return Value(TimeSpan{Fixed<int64_t>()});
    case PrimitiveType::DateTime: return Value(DateTime{Fixed<uint64_t>()});
    case PrimitiveType::UInt16: return Value(Fixed<uint16_t>());
    case PrimitiveType::UInt32: return Value(Fixed<uint32_t>());
    case PrimitiveType::UInt64: return Value(Fixed<uint64_t>());
    // Leaves the switch for the same failure as a code outside the enum; Fail does not return, so
    // no value is needed after it.
    case PrimitiveType::None: break;
  }
  Fail("primitive of unknown type " + std::to_string(static_cast<int>(type)));
}

}  // namespace engine::nrbf
