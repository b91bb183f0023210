#pragma once
// Internal: bounds-checked little-endian reading of an MS-NRBF stream. Every
// failure throws nrbf::Error naming the record being read (the context).
#include <cstdint>
#include <span>
#include <string>

#include "engine/serial/value.h"

namespace engine::nrbf {

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t offset() const { return pos_; }
  size_t remaining() const { return bytes_.size() - pos_; }

  uint8_t U8();
  int32_t I32();
  // A length-prefixed UTF-8 string (7-bit encoded length, at most 2^31 - 1).
  std::string LengthPrefixedString();
  // A primitive value as stored in member lists and primitive arrays.
  Value Primitive(PrimitiveType type);

  // The record being read, named in error messages. Only pointers are kept,
  // so naming costs nothing until an error is raised.
  struct Context {
    size_t offset = 0;
    uint8_t record = 0;                      // record type code
    const char* label = nullptr;             // names a place that is not one record, instead of `record`
    const std::string* className = nullptr;  // once the record's class is read
    const std::string* member = nullptr;     // while a member's value is read
  };
  Context& context() { return context_; }

  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  template <class T>
  T Fixed();
  char16_t Utf8Char();
  void Need(size_t count) const;

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  Context context_;
};

// Names a record for the errors raised while it is read; restores the outer
// record's name when it ends (records nest when one is stored inline).
class ContextScope {
 public:
  ContextScope(ByteReader& reader, size_t offset, uint8_t record) : ContextScope(reader, {offset, record}) {}
  ContextScope(ByteReader& reader, size_t offset, const char* label) : ContextScope(reader, {offset, 0, label}) {}
  ~ContextScope() { reader_.context() = outer_; }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  ContextScope(ByteReader& reader, ByteReader::Context inner) : reader_(reader), outer_(reader.context()) {
    reader.context() = inner;
  }
  ByteReader& reader_;
  ByteReader::Context outer_;
};

}  // namespace engine::nrbf
