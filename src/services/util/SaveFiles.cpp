/*
 * Writes, reads, checks and deletes save files around a shared disk writer that works in the
 * background. A replacement may still be queued when WriteSaveBytes returns, so the other
 * functions wait until the writer is idle before they look at the disk.
 */
#include "services/util/SaveFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/platform/bounded_file.h"
#include "engine/platform/data_paths.h"
#include "engine/platform/disk_writer.h"
#include "services/util/Logger.h"

namespace Lumetta::Utils {

bool WriteSaveBytes(std::span<const uint8_t> bytes, const std::string& fileName, const std::string& directoryPath) {
  // all_of is true for an empty range, so "" counts as blank just like spaces do. The unsigned
  // char parameter keeps isspace defined for bytes above 127.
  const bool blank =
      std::all_of(directoryPath.begin(), directoryPath.end(), [](unsigned char c) { return std::isspace(c); });
  const std::filesystem::path folder = blank ? engine::PersistentDataPath() : std::filesystem::path(directoryPath);
  std::string error;
  if (engine::DiskWriter::Shared().ReplaceFile(folder / fileName, bytes, error)) return true;
  Utilities::Logger::Error(error, "[Exception Catched]");
  return false;
}

std::vector<uint8_t> ReadSaveBytes(const std::string& fileName, size_t maxBytes) {
  engine::DiskWriter::Shared().WaitUntilIdle();  // a queued replacement lands first
  std::string error;
  std::optional<std::vector<uint8_t>> bytes =
      engine::ReadRegularFile(engine::PersistentDataPath() / fileName, maxBytes, error);
  if (!bytes) throw std::runtime_error(error);
  return std::move(*bytes);
}

bool IsSaveFileExist(const std::string& fileName) {
  engine::DiskWriter::Shared().WaitUntilIdle();
  std::error_code ec;
  // With ec, a failed lookup gives false instead of throwing.
  return std::filesystem::exists(engine::PersistentDataPath() / fileName, ec);
}

bool DeleteSaveFile(const std::string& fileName) {
  // This check also waits for the writer, so a replacement queued earlier cannot bring the file
  // back after the delete.
  if (!IsSaveFileExist(fileName)) return false;
  std::error_code ec;
  std::filesystem::remove(engine::PersistentDataPath() / fileName, ec);
  if (!ec) return true;
  Utilities::Logger::Error("cannot delete " + fileName + ": " + ec.message());
  return false;
}

}  // namespace Lumetta::Utils
