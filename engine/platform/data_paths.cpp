/*
 * Holds both folders and a change counter in one static object made on first use, which is when
 * the environment is read. The setters swap a path and raise the counter; the persistent folder is
 * created only when its path is next asked for.
 */
#include "engine/platform/data_paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

static fs::path DefaultPersistentPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return fs::path(xdg) / "drawgame";
  const char* home = std::getenv("HOME");
  // Without HOME the path is relative to the working directory.
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "drawgame";
}

struct DataPaths {
  fs::path persistent = DefaultPersistentPath();
  fs::path package = DG_CONTENT_DIR;
  bool persistentCreated = false;
  // Starts at 1, so a cache that starts from 0 sees a change at its first check.
  unsigned generation = 1;
};

static DataPaths& Paths() {
  static DataPaths paths;
  return paths;
}

const fs::path& PersistentDataPath() {
  DataPaths& p = Paths();
  if (!p.persistentCreated) {
    std::error_code ec;
    fs::create_directories(p.persistent, ec);
    if (ec) LogError("cannot create the data folder " + p.persistent.string() + ": " + ec.message());
    // Set after a failure too, so the error is logged once per chosen path.
    p.persistentCreated = true;
  }
  return p.persistent;
}

void SetPersistentDataPath(const fs::path& path) {
  Paths().persistent = path;
  Paths().persistentCreated = false;
  ++Paths().generation;
}

const fs::path& PackageDataPath() { return Paths().package; }

void SetPackageDataPath(const fs::path& path) {
  Paths().package = path;
  ++Paths().generation;
}

unsigned DataPathsGeneration() { return Paths().generation; }

}  // namespace engine
