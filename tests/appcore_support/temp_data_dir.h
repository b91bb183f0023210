#pragma once
// A fresh persistent data folder for one test, removed afterwards; the
// previous folder is restored so tests do not see each other's files.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/data_paths.h"
#include "engine/platform/disk_writer.h"

namespace appcore_test {

class TempDataDir {
 public:
  TempDataDir() : previous_(engine::PersistentDataPath()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "appcore-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    engine::SetPersistentDataPath(path_);
  }
  ~TempDataDir() {
    engine::DiskWriter::Shared().Flush();  // queued writes into the folder land before it goes
    engine::SetPersistentDataPath(previous_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace appcore_test
