#pragma once
// Files of serialised records (MS-NRBF, see engine/serial/mapping.h) in the
// persistent data folder.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/serial/mapping.h"
#include "services/util/Logger.h"

namespace Lumetta::Utils {

// Writes `bytes` as `fileName` in `directoryPath` (the persistent data
// folder when blank). The bytes are written at once; the old file is
// replaced once the new one is whole on disk, by the disk writer away from
// the frame (engine/platform/disk_writer.h). False, with an Error logged
// ("[Exception Catched]"), when the bytes cannot be written. The readers
// below wait for queued replacements first.
bool WriteSaveBytes(std::span<const uint8_t> bytes, const std::string& fileName, const std::string& directoryPath);
// The largest saved record file read back (a configuration of thousands of
// levels, or a full tracking queue, is a few hundred kilobytes).
constexpr size_t MAX_SAVE_FILE_BYTES = 4u << 20;

// The bytes of `fileName` in the persistent data folder; throws
// std::runtime_error naming the file when it is missing, not a regular
// file, unreadable or larger than `maxBytes`.
std::vector<uint8_t> ReadSaveBytes(const std::string& fileName, size_t maxBytes = MAX_SAVE_FILE_BYTES);

// Writes a record; true on success (any failure is logged, see above).
template <engine::nrbf::Mapped T>
bool SaveFile(const T& data, const std::string& fileName, const std::string& directoryPath = "") {
  std::vector<uint8_t> bytes;
  try {
    bytes = engine::nrbf::Serialize(data);
  } catch (const std::exception& e) {
    Utilities::Logger::Error(fileName + ": " + e.what(), "[Exception Catched]");
    return false;
  }
  return WriteSaveBytes(bytes, fileName, directoryPath);
}

// Reads one record of type T from bytes; throws engine::nrbf::Error on a
// damaged stream or a record of another class.
template <engine::nrbf::Mapped T>
T ConvertByteArrayToSerializeObject(std::span<const uint8_t> data) {
  return engine::nrbf::Deserialize<T>(data);
}

// Reads one record of type T from `fileName` in the persistent data folder.
// A missing, unreadable or oversized file, a damaged stream or a record of
// another class throws an error naming the file; the caller handles it.
template <engine::nrbf::Mapped T>
T LoadFile(const std::string& fileName) {
  const std::vector<uint8_t> bytes = ReadSaveBytes(fileName);
  try {
    return ConvertByteArrayToSerializeObject<T>(bytes);
  } catch (const engine::nrbf::Error& e) {
    throw engine::nrbf::Error(fileName + ": " + e.what(), e.offset());
  }
}

// Whether `fileName` exists in the persistent data folder.
bool IsSaveFileExist(const std::string& fileName);
// False when the file does not exist (nothing logged); otherwise deletes it
// and returns true; a failure is logged as an Error ("[Lumetta]") and gives false.
bool DeleteSaveFile(const std::string& fileName);

}  // namespace Lumetta::Utils
