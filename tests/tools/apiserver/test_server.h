#pragma once
// An API server running in-process on a free loopback port with its own temporary data
// folder, and small HTTP helpers to talk to it.

#include "tools/apiserver/api_server.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace apiserver::testing {

using nlohmann::json;

// A fresh empty folder under the system's temporary folder; removed by the destructor.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class TestServer {
 public:
  // Starts a server with `settings`; its port becomes 0 (a free one) and, unless given,
  // its data folder a temporary one. Log lines are kept for inspection.
  explicit TestServer(ServerSettings settings = {});

  ApiServer& Server() { return *server_; }
  std::filesystem::path DataDir() const { return settings_.dataDir; }
  int Port() const { return server_->Port(); }

  // A client of the server with 5-second time-outs, like the game's requests.
  httplib::Client Client() const;

  // POST `body` to `path` (no leading "/") with the token header, as the game sends it.
  httplib::Result Post(const std::string& path, const json& body,
                       const std::string& token = std::string(kDefaultToken)) const;
  httplib::Result Get(const std::string& pathAndQuery) const;

  // Admin requests: they must answer 200; the answer is parsed.
  json AdminGet(const std::string& pathAndQuery) const;
  json AdminPost(const std::string& path, const json& body) const;

  std::vector<std::string> LogLines() const;

 private:
  TemporaryFolder folder_;
  ServerSettings settings_;
  mutable std::mutex logMutex_;
  std::vector<std::string> log_;
  std::unique_ptr<ApiServer> server_;
};

// Valid request bodies, as the game builds them.
json AuthBody(const std::string& lmUid, const std::string& developerDeviceId);
json TrackingEvent(const std::string& eId, const std::string& eventName);
json TrackingUpload(const std::vector<json>& events, const std::string& lmUid = "0f8fad5b-d9cb-469f-a165-70867728950e");
json ImpressionBody(const std::string& eId);
json ConfigRequestBody();
json VersionBody();
json PromoRequestBody(const std::string& bundleId);
json PushBody(const std::string& token);

}  // namespace apiserver::testing
