/*
 * Appends fields to a growing byte vector in the layout ByteReader decodes. Primitive chooses the
 * encoding from the C++ type the value holds and writes no type code, so a reader has to know the
 * type from elsewhere.
 */
#include "engine/serial/byte_writer.h"

#include <bit>
#include <cassert>

#include "engine/serial/wire_format.h"

namespace engine::nrbf {

template <class T>
void ByteWriter::Fixed(T value) {
  auto bits = std::bit_cast<wire::UnsignedOfSize<sizeof(T)>>(value);
  // Lowest byte first, whatever the host order: an int16_t of 300 becomes 2C 01.
  for (size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void ByteWriter::I32(int32_t value) { Fixed(value); }

void ByteWriter::LengthPrefixedString(std::string_view text) {
  size_t length = text.size();
  // The body runs at least once, so an empty text still gets its single zero length byte. A length
  // of 300 gives AC, with the high bit set because more follows, then 02.
  do {
    uint8_t low = length & 0x7F;
    length >>= 7;
    U8(length ? low | 0x80 : low);
  } while (length);
  Bytes(text);
}

void ByteWriter::Bytes(std::string_view bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

void ByteWriter::Primitive(const Value& value) {
  if (const bool* v = value.As<bool>()) return U8(*v ? 1 : 0);
  // A Char is written as bare UTF-8 without a length, since the lead byte tells the reader how
  // many bytes follow.
  if (const char16_t* v = value.As<char16_t>()) return Bytes(CharToUtf8(*v));
  if (const Decimal* v = value.As<Decimal>()) return LengthPrefixedString(v->text);
  if (const TimeSpan* v = value.As<TimeSpan>()) return Fixed(v->ticks);
  if (const DateTime* v = value.As<DateTime>()) return Fixed(v->raw);
  if (const uint8_t* v = value.As<uint8_t>()) return Fixed(*v);
  if (const int8_t* v = value.As<int8_t>()) return Fixed(*v);
  if (const int16_t* v = value.As<int16_t>()) return Fixed(*v);
  if (const uint16_t* v = value.As<uint16_t>()) return Fixed(*v);
  if (const int32_t* v = value.As<int32_t>()) return Fixed(*v);
  if (const uint32_t* v = value.As<uint32_t>()) return Fixed(*v);
  if (const int64_t* v = value.As<int64_t>()) return Fixed(*v);
  if (const uint64_t* v = value.As<uint64_t>()) return Fixed(*v);
  if (const float* v = value.As<float>()) return Fixed(*v);
  if (const double* v = value.As<double>()) return Fixed(*v);
  assert(!"ByteWriter::Primitive: not a primitive");
}

}  // namespace engine::nrbf
