#pragma once
// Step-wise readers of files shipped in the package's read-only data folder
// (engine::PackageDataPath() joined with `dataPath`). Start them with
// Component::StartTask; the callback runs on a later frame, never inside
// StartTask, as it would after a web request on the phone.
//
// `dataPath` is relative to the package folder; an absolute path or one
// with a ".." part is refused like a missing file (logged, tag "[Lumetta]").
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/task.h"
#include "engine/serial/mapping.h"
#include "services/util/Logger.h"

namespace Lumetta::Utils {

// The file's full path, or nothing (and an error logged) when `dataPath`
// leaves the package folder.
std::optional<std::filesystem::path> PackagedPath(const std::string& dataPath);

// The file's text or bytes; empty when it cannot be read. The callback runs
// in every case; an exception from it is logged as an Error ("[Lumetta]").
engine::Task GetPackagedText(std::string dataPath, std::function<void(const std::string&)> callback);
engine::Task GetPackagedData(std::string dataPath, std::function<void(const std::vector<uint8_t>&)> callback);

// The file's bytes now; empty (and an error logged) when it cannot be read.
std::vector<uint8_t> ReadPackagedBytes(const std::string& dataPath);

// The file read as one MS-NRBF record of type T (call as
// GetPackagedData<T>(path, callback)); a file that cannot be read or holds
// no such record is logged as an Error ("[Lumetta]") and the callback is
// not run.
template <engine::nrbf::Mapped T>
engine::Task GetPackagedData(std::string dataPath, std::function<void(const T&)> callback) {
  co_await engine::NextFrame();
  T record;
  try {
    record = engine::nrbf::Deserialize<T>(ReadPackagedBytes(dataPath));
  } catch (const std::exception& e) {
    Utilities::Logger::Error(dataPath + ": " + e.what());
    co_return;
  }
  if (callback) callback(record);
}

// A font package (any asset type with a registered engine asset loader that
// takes a full path): loaded synchronously and passed to the callback; a
// failure is logged as an Error with tag "[AssetBundle]" and the callback
// is not run. The task ends one frame later.
template <class Bundle>
engine::Task GetPackagedBundle(std::string dataPath, std::function<void(std::shared_ptr<Bundle>)> callback) {
  const auto path = PackagedPath(dataPath);
  std::shared_ptr<Bundle> bundle = path ? engine::LoadAsset<Bundle>(path->string()) : nullptr;
  if (bundle) {
    if (callback) callback(std::move(bundle));
  } else {
    Utilities::Logger::Error("cannot load the package " + dataPath, "[AssetBundle]");
  }
  co_await engine::NextFrame();
}

}  // namespace Lumetta::Utils
