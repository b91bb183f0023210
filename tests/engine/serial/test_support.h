#pragma once
// Shared by the MS-NRBF tests: fixture files and hand-assembled streams.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace serialtest {

using Bytes = std::vector<uint8_t>;

// A file of tests/engine/serial/fixtures (written by Mono's BinaryFormatter).
Bytes LoadFixture(const std::string& name);
Bytes LoadFile(const std::filesystem::path& path);
void SaveFile(const std::filesystem::path& path, const Bytes& bytes);

// Little-endian stream assembly for streams no writer would make.
class StreamBuilder {
 public:
  StreamBuilder& U8(uint8_t value);
  StreamBuilder& I32(int32_t value);
  // 7-bit length prefix, then the bytes.
  StreamBuilder& Text(std::string_view text);
  // SerializedStreamHeader with the given root id.
  StreamBuilder& Header(int32_t rootId = 1);
  StreamBuilder& Library(int32_t id, std::string_view name);
  StreamBuilder& ObjectString(int32_t id, std::string_view text);
  StreamBuilder& Reference(int32_t id);
  // SystemClassWithMembersAndTypes with members that are all of type Object.
  StreamBuilder& ObjectClass(int32_t id, std::string_view name, const std::vector<std::string>& members);
  StreamBuilder& End();

  size_t size() const { return bytes_.size(); }
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

}  // namespace serialtest
