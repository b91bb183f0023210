/*
 * Runs an ApiServer inside the test process and builds the JSON bodies that tests send to it. The
 * constructor completes the settings first, then creates and starts the server, and the helpers
 * talk to it over real loopback HTTP on the port it got. Post and Get return the raw result so
 * that a test can check refusals, whereas the admin helpers record a test failure unless the
 * status is 200 and return parsed JSON. Log lines come in through a callback and share a mutex
 * with LogLines.
 */
#include "test_server.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace apiserver::testing {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "apiserver-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so it needs a writable string, which
  // afterwards holds the real folder name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error_code, remove_all reports a failure instead of throwing; an exception leaving a
  // destructor would end the whole test run.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

TestServer::TestServer(ServerSettings settings) : settings_(std::move(settings)) {
  settings_.port = 0;
  // "Not given" means equal to the default, so passing the default folder explicitly also selects
  // the temporary one. A test that restarts a server passes a folder of its own.
  if (settings_.dataDir == ServerSettings{}.dataDir) settings_.dataDir = folder_.Path().string();
  // The callback uses logMutex_ and log_ through this. Both are declared before server_, as is
  // folder_, so the server is destroyed first, while they still exist.
  settings_.log = [this](std::string_view line) {
    std::lock_guard lock(logMutex_);
    log_.emplace_back(line);
  };
  server_ = std::make_unique<ApiServer>(settings_);
  server_->Start();
}

httplib::Client TestServer::Client() const {
  // Each call makes a new client, so requests through these helpers share no connection. The
  // time-outs turn a server that hangs into a failed request.
  httplib::Client client("127.0.0.1", Port());
  client.set_connection_timeout(5);
  client.set_read_timeout(5);
  return client;
}

httplib::Result TestServer::Post(const std::string& path, const json& body, const std::string& token) const {
  httplib::Headers headers;
  // An empty token leaves the header out altogether, which lets a test send a request without one.
  if (!token.empty()) headers.emplace("Lumetta-Token", token);
  return Client().Post("/" + path, headers, body.dump(), "application/json");
}

httplib::Result TestServer::Get(const std::string& pathAndQuery) const { return Client().Get("/" + pathAndQuery); }

json TestServer::AdminGet(const std::string& pathAndQuery) const {
  auto result = Get("admin/" + pathAndQuery);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns json.
  EXPECT_TRUE(result && result->status == 200) << "GET admin/" << pathAndQuery;
  // With false as the last argument, a body that is not JSON gives a discarded value instead of an
  // exception. No answer at all gives null.
  return result ? json::parse(result->body, nullptr, false) : json();
}

json TestServer::AdminPost(const std::string& path, const json& body) const {
  auto result = Client().Post("/admin/" + path, body.dump(), "application/json");
  EXPECT_TRUE(result && result->status == 200)
      << "POST admin/" << path << ": " << (result ? result->body : httplib::to_string(result.error()));
  return result ? json::parse(result->body, nullptr, false) : json();
}

std::vector<std::string> TestServer::LogLines() const {
  std::lock_guard lock(logMutex_);
  // The copy is made while the lock is held, so the caller can read it as the server goes on
  // logging.
  return log_;
}

json AuthBody(const std::string& lmUid, const std::string& developerDeviceId) {
  // nlohmann::json turns a list into an object when each element is a pair starting with a string,
  // as here; otherwise it becomes an array.
  return {{"advertisingId", ""},
          {"developerDeviceId", developerDeviceId},
          {"bundleId", "com.lumetta.drawgame"},
          {"platform", "Android"},
          {"country", "VN"},
          {"device", "Pixel 7"},
          {"osVersion", "Android OS 14"},
          {"lmUid", lmUid},
          {"facebookId", ""}};
}

json TrackingEvent(const std::string& eId, const std::string& eventName) {
  return {{"eId", eId},
          {"eventName", eventName},
          {"value", "12.5"},
          {"timeInMs", 1700000000123},
          {"id", "5f2b1c3e-8a4d-4e6f-9b0a-1c2d3e4f5a6b"},
          {"cfgId", "localConfig"},
          {"appVersion", "1.0.0-7"},
          {"level", nullptr}};
}

json TrackingUpload(const std::vector<json>& events, const std::string& lmUid) {
  // The vector becomes a JSON array even with one event or none, so subMessages is always a list.
  return {{"bundleId", "com.lumetta.drawgame"},
          {"country", "VN"},
          {"device", "Pixel 7"},
          {"platform", "Android"},
          {"lmUid", lmUid},
          {"osVersion", "Android OS 14"},
          {"lmSdkVersion", "0.7.9_sub"},
          {"subMessages", events}};
}

json ImpressionBody(const std::string& eId) {
  return {{"adUnitId", "unit-1"},
          {"adUnitName", "inter"},
          {"adUnit", "INTER"},
          {"currency", "USD"},
          {"revenue", 0.0125},
          {"adNetwork", "TestNet"},
          {"placement", "next"},
          {"adgroupPriority", 2},
          {"country", "VN"},
          {"precision", "exact"},
          {"impressions", 1},
          {"date", "2024-01-02"},
          {"timestamp", 1700000000.5},
          {"advertisingId", ""},
          {"advertisingIdType", "gaid"},
          {"userId", "0f8fad5b-d9cb-469f-a165-70867728950e"},
          {"mediation", "max"},
          {"platform", "Android"},
          {"bundleId", "com.lumetta.drawgame"},
          {"eId", eId}};
}

json ConfigRequestBody() {
  return {{"bundleId", "com.lumetta.drawgame"},
          {"lmUid", "0f8fad5b-d9cb-469f-a165-70867728950e"},
          {"platform", "Android"},
          {"buildNumber", 7}};
}

// The platform is in lower case here, unlike "Android" in the configuration request.
json VersionBody() { return {{"bundleId", "com.lumetta.drawgame"}, {"platform", "android"}}; }

json PromoRequestBody(const std::string& bundleId) {
  return {{"lmUid", "0f8fad5b-d9cb-469f-a165-70867728950e"}, {"platform", "Android"}, {"bundleId", bundleId}};
}

json PushBody(const std::string& token) {
  return {{"token", token},
          {"platform", "FCM"},
          {"lmUid", "0f8fad5b-d9cb-469f-a165-70867728950e"},
          {"bundleId", "com.lumetta.drawgame"},
          {"country", "VN"}};
}

}  // namespace apiserver::testing
