#include "services/util/SaveFiles.h"

#include <filesystem>

#include "engine/platform/data_paths.h"
#include "services/util/Logger.h"

namespace Lumetta::Utils {

bool IsSaveFileExist(const std::string& fileName) {
  std::error_code ec;
  return std::filesystem::exists(engine::PersistentDataPath() / fileName, ec);
}

bool DeleteSaveFile(const std::string& fileName) {
  if (!IsSaveFileExist(fileName)) return false;
  std::error_code ec;
  std::filesystem::remove(engine::PersistentDataPath() / fileName, ec);
  if (!ec) return true;
  Utilities::Logger::Error("cannot delete " + fileName + ": " + ec.message());
  return false;
}

}  // namespace Lumetta::Utils
