/*
 * Prepares and inspects the files around a game run, and controls how the API server answers.
 * Package edits go through EditPackageJson, which swaps a linked file for a changed copy. The
 * readers load a whole file from the data folder and hand its bytes to the game's own decoders, so
 * tests compare decoded values. For an unreachable server a test either installs a fault rule or
 * points the game at a RefusingAddress.
 */
#include "tests/play_e2e/GameFiles.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "app/LevelHash.h"
#include "app/ProgressFile.h"
#include "engine/platform/preference_store.h"
#include "tests/program_support/ApiServerProcess.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void EditPackageJson(const fs::path& package, const std::string& relativePath,
                     const std::function<void(nlohmann::json&)>& edit) {
  const fs::path file = package / relativePath;
  // Parsing and editing come before the removal, so if either throws, the package still has its
  // file.
  nlohmann::json content = nlohmann::json::parse(std::ifstream(file));
  edit(content);
  // Opening the link for writing would truncate the file it shares with the built package;
  // removing it first makes the stream create a new one.
  fs::remove(file);
  std::ofstream(file) << content.dump(1);
}

void ShipBuildNumber(const fs::path& package, const std::string& number) {
  EditPackageJson(package, "Config/GameInfo.json", [&number](nlohmann::json& info) { info["buildNumber"] = number; });
}

std::optional<Lumetta::SDK::GameConfig> SavedConfig(const fs::path& dataDir) {
  const fs::path file = dataDir / "save.bin";
  if (!fs::exists(file)) return std::nullopt;
  try {
    return Lumetta::SDK::DecodeGameConfig(FileBytes(file));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::vector<std::string> FinishedLevels(const fs::path& dataDir, const std::vector<std::string>& levels) {
  // There is no check for the file here: when it is missing, ReadProgress is given an empty
  // buffer.
  const Lumetta::ProgressReadResult progress = Lumetta::ReadProgress(FileBytes(dataDir / "game.bin"));
  Lumetta::LevelHasher hasher;
  std::vector<std::string> finished;
  for (const std::string& level : levels) {
    // The progress holds hashes, not names, so each candidate level is hashed and looked up.
    const Lumetta::LevelHash hash = hasher.Hash(level);
    if (std::find(progress.hashes.begin(), progress.hashes.end(), hash) != progress.hashes.end())
      finished.push_back(level);
  }
  return finished;
}

std::vector<Lumetta::SDK::TrackingEvent> QueuedEvents(const fs::path& dataDir) {
  const fs::path file = dataDir / "tracking.bin";
  if (!fs::exists(file)) return {};
  // Nothing is caught here: an exception from the decoder reaches the test, whereas SavedConfig
  // turns it into an empty result.
  return Lumetta::SDK::DecodeTrackingEvents(FileBytes(file));
}

std::vector<Lumetta::SDK::TrackingEvent> QueuedEvents(const fs::path& dataDir, const std::string& eventName) {
  std::vector<Lumetta::SDK::TrackingEvent> named;
  for (Lumetta::SDK::TrackingEvent& event : QueuedEvents(dataDir))
    if (event.eventName == eventName) named.push_back(std::move(event));
  return named;
}

std::string StoredSetting(const fs::path& dataDir, const std::string& key, const std::string& missing) {
  const engine::PreferenceStore store(dataDir / engine::PreferenceStore::FILE_NAME);
  return store.HasKey(key) ? store.GetString(key, missing) : missing;
}

bool SetServerFault(const ApiServerProcess& server, const std::string& path, const std::string& rule) {
  httplib::Client client("127.0.0.1", server.Port());
  const nlohmann::json body = {{"path", path}, {"rule", rule}};
  const auto answer = client.Post("/admin/fault", body.dump(), "application/json");
  // The result is empty when no answer arrived, so a dead server and a refused rule both give
  // false.
  return answer && answer->status == 200;
}

const std::vector<std::string>& ApiRequestPaths() {
  static const std::vector<std::string> paths = {
      "player/auth/v2", "tracking/events", "tracking/xpromo",       "tracking/impression",
      "rc/config",      "rc/build",        "player/promo/fetch/v2", "player/push/registration"};
  return paths;
}

RefusingAddress::RefusingAddress() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
  // The zeroed port asks the system for any free one, and getsockname then reads back which it
  // chose.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // If either call fails, port_ keeps its 0, which callers must check before using BaseUrl.
  if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port_ = ntohs(address.sin_port);
}

RefusingAddress::~RefusingAddress() {
  if (socket_ >= 0) ::close(socket_);
}

std::string RefusingAddress::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
