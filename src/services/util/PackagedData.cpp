/*
 * Reads whole files from the package folder, either at once or through a task that calls back a
 * frame later. Both ways resolve the path with PackagedPath first, so a refused path and a file
 * that cannot be opened both end as empty content plus a logged error.
 */
#include "services/util/PackagedData.h"

#include <fstream>
#include <iterator>

#include "engine/platform/data_paths.h"

namespace Lumetta::Utils {

namespace {

template <class Content>
Content ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Utilities::Logger::Error("cannot read the packaged file " + path.string());
    return {};
  }
  return Content(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <class Content>
engine::Task DeliverPackaged(std::string dataPath, std::function<void(const Content&)> callback) {
  co_await engine::NextFrame();
  const auto path = PackagedPath(dataPath);
  const Content content = path ? ReadWhole<Content>(*path) : Content{};

  if (!callback) co_return;
  try {
    callback(content);
  } catch (const std::exception& e) {
    Utilities::Logger::Error(e.what());
  }
}

}  // namespace

std::optional<std::filesystem::path> PackagedPath(const std::string& dataPath) {
  const std::filesystem::path relative(dataPath);
  // The two root tests catch forms such as "C:x" and "\x", which Windows does not count as
  // absolute but which would still redirect the join below.
  bool leaves = relative.is_absolute() || relative.has_root_name() || relative.has_root_directory();
  // Compares whole path parts: "a/../b" is refused although it would stay inside, while "a..b/c"
  // passes.
  for (const auto& part : relative) leaves = leaves || part == "..";
  if (leaves) {
    Utilities::Logger::Error("refused packaged path outside the package folder: " + dataPath);
    return std::nullopt;
  }
  return engine::PackageDataPath() / relative;
}

std::vector<uint8_t> ReadPackagedBytes(const std::string& dataPath) {
  const auto path = PackagedPath(dataPath);
  return path ? ReadWhole<std::vector<uint8_t>>(*path) : std::vector<uint8_t>{};
}

// Not a coroutine itself; the task it returns owns the moved arguments.
engine::Task GetPackagedText(std::string dataPath, std::function<void(const std::string&)> callback) {
  return DeliverPackaged<std::string>(std::move(dataPath), std::move(callback));
}

engine::Task GetPackagedData(std::string dataPath, std::function<void(const std::vector<uint8_t>&)> callback) {
  return DeliverPackaged<std::vector<uint8_t>>(std::move(dataPath), std::move(callback));
}

}  // namespace Lumetta::Utils
