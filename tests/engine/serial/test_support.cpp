/*
 * Loads and saves whole files as bytes and assembles streams record by record. The builder's
 * record methods put a type byte in front and pass the rest to U8, I32 and Text, which append to
 * one buffer and return the builder for chaining. Nothing checks ids or the order of records, so a
 * test can build a broken stream on purpose.
 */
#include "test_support.h"

#include <fstream>
#include <iterator>

namespace serialtest {

Bytes LoadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, not an error.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

Bytes LoadFixture(const std::string& name) {
  return LoadFile(std::filesystem::path(DG_SOURCE_DIR) / "tests/engine/serial/fixtures" / name);
}

void SaveFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

StreamBuilder& StreamBuilder::U8(uint8_t value) {
  bytes_.push_back(value);
  return *this;
}

StreamBuilder& StreamBuilder::I32(int32_t value) {
  // The cast to unsigned makes the shifts well defined for negative values; -1 becomes four bytes
  // of 0xFF.
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
  return *this;
}

StreamBuilder& StreamBuilder::Text(std::string_view text) {
  size_t length = text.size();
  // Seven bits go out at a time, lowest first, with the high bit set while more follow. A length
  // of 300 gives 0xAC 0x02. The loop runs at least once, so an empty text still gets its zero
  // length byte.
  do {
    uint8_t low = length & 0x7F;
    length >>= 7;
    U8(length ? low | 0x80 : low);
  } while (length);
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  return *this;
}

StreamBuilder& StreamBuilder::Header(int32_t rootId) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }

StreamBuilder& StreamBuilder::Library(int32_t id, std::string_view name) { return U8(12).I32(id).Text(name); }

StreamBuilder& StreamBuilder::ObjectString(int32_t id, std::string_view text) { return U8(6).I32(id).Text(text); }

StreamBuilder& StreamBuilder::Reference(int32_t id) { return U8(9).I32(id); }

StreamBuilder& StreamBuilder::ObjectClass(int32_t id, std::string_view name, const std::vector<std::string>& members) {
  U8(4).I32(id).Text(name).I32(static_cast<int32_t>(members.size()));
  // All the names come first and then all the type bytes, as the format requires; the two loops
  // cannot be merged.
  for (const std::string& member : members) Text(member);
  for (size_t i = 0; i < members.size(); ++i) U8(2);  // BinaryType Object: no extra type information
  return *this;
}

StreamBuilder& StreamBuilder::End() { return U8(11); }

}  // namespace serialtest
