#pragma once
// Internal: little-endian writing of MS-NRBF fields.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/serial/value.h"

namespace engine::nrbf {

class ByteWriter {
 public:
  void U8(uint8_t value) { bytes_.push_back(value); }
  void I32(int32_t value);
  // 7-bit encoded length, then the UTF-8 bytes.
  void LengthPrefixedString(std::string_view text);
  // A primitive as stored in member lists and primitive arrays; the value
  // must hold a primitive.
  void Primitive(const Value& value);

  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  template <class T>
  void Fixed(T value);
  void Bytes(std::string_view bytes);

  std::vector<uint8_t> bytes_;
};

}  // namespace engine::nrbf
