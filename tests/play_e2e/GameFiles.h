#pragma once
// The files around a run of the game for end-to-end checks: edits of a test
// package copy, what a run left in its persistent data folder, and the ways
// a test makes the API server unreachable.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/config_data/GameConfig.h"
#include "services/tracking/TrackingEvent.h"

class ApiServerProcess;

// Rewrites the JSON file `relativePath` of a package copy made by
// PackageWithConfig through `edit`. The copy's files are links into the
// built package: the link is replaced by the edited file, never written through.
void EditPackageJson(const std::filesystem::path& package, const std::string& relativePath,
                     const std::function<void(nlohmann::json&)>& edit);
// The package as a new build would ship it: the build settings' buildNumber is `number`.
void ShipBuildNumber(const std::filesystem::path& package, const std::string& number);

// The configuration cached in "save.bin"; nothing when the file is missing
// or does not decode (the test then names what it expected).
std::optional<Lumetta::SDK::GameConfig> SavedConfig(const std::filesystem::path& dataDir);

// Those of `levels` that "game.bin" records as finished, in the order given.
std::vector<std::string> FinishedLevels(const std::filesystem::path& dataDir, const std::vector<std::string>& levels);

// The events queued in "tracking.bin" (front first); empty without the file.
std::vector<Lumetta::SDK::TrackingEvent> QueuedEvents(const std::filesystem::path& dataDir);
// The queued events named `eventName`.
std::vector<Lumetta::SDK::TrackingEvent> QueuedEvents(const std::filesystem::path& dataDir,
                                                      const std::string& eventName);

// A string the game stored in its settings store ("preferences.db");
// `missing` when the key is absent. Read only while no game runs on the folder.
std::string StoredSetting(const std::filesystem::path& dataDir, const std::string& key,
                          const std::string& missing = "<absent>");

// Installs `rule` ("close", "delay=8000,first=1", "none", ...) for requests of
// `path` (no leading "/") through the server's admin request; false when refused.
bool SetServerFault(const ApiServerProcess& server, const std::string& path, const std::string& rule);

// Every request path of the maker's API the game posts to.
const std::vector<std::string>& ApiRequestPaths();

// A loopback port bound but never listened on, for as long as the object
// lives: connecting is refused and nobody else can take the port.
class RefusingAddress {
 public:
  RefusingAddress();
  ~RefusingAddress();
  RefusingAddress(const RefusingAddress&) = delete;
  RefusingAddress& operator=(const RefusingAddress&) = delete;

  // 0 when no port could be bound.
  int Port() const { return port_; }
  // "http://127.0.0.1:PORT/", to give the game as its API base address.
  std::string BaseUrl() const;

 private:
  int socket_ = -1;
  int port_ = 0;
};
