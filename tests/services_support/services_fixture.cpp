/*
 * Runs an in-process API server, captures log lines and starts or stops an engine around each
 * backend services test. The server is steered with HTTP requests under /admin/: tests post
 * faults, answers, campaigns and configuration files, then read back table rows. Before each test
 * the constructor points the data path at a fresh folder and resets process-wide state, and only
 * then builds the engine and its host component. Tasks run on that host while frames are pumped
 * until a condition holds or real time runs out.
 */
#include "tests/services_support/services_fixture.h"

#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/net/http_client.h"
#include "engine/platform/data_paths.h"
#include "engine/platform/device.h"
#include "engine/platform/url_opener.h"
#include "engine/sdk/social_app_events.h"
#include "engine/setup/engine_systems.h"
#include "services/config/RemoteConfig.h"
#include "services/identity/DeviceInfo.h"
#include "services/native/LumettaSDK.h"

namespace services_test {

using Lumetta::Utilities::Logger;

// --- TempFolder ---

TempFolder::TempFolder() {
  // Memory-backed when the machine has it: the server's database and the
  // preference store make every write durable, which on a busy disk costs
  // more than everything else the tests do.
  std::error_code ec;
  const bool shm = std::filesystem::is_directory("/dev/shm", ec);
  const std::filesystem::path root = shm ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
  std::string pattern = (root / "services-XXXXXX").string();
  // mkdtemp creates the folder and overwrites the six X characters in place, so the pattern has to
  // be a mutable string.
  path_ = mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload reports a failed removal in ec instead of throwing out of the
  // destructor.
  std::filesystem::remove_all(path_, ec);
}

// --- ApiServerFixture ---

ApiServerFixture::ApiServerFixture(apiserver::ServerSettings settings) : certFile_(settings.certFile) {
  // Port 0 asks the system for any free port, so tests running side by side do not collide. The
  // real address has to be read from the server.
  settings.port = 0;
  // folder_ is declared before server_, so the server is destroyed first and its data folder still
  // exists while it shuts down.
  settings.dataDir = folder_.path().string();
  server_ = std::make_unique<apiserver::ApiServer>(settings);
  server_->Start();
}

namespace {

// A client of the admin requests at `baseUrl` (which ends in '/'), trusting
// the server's certificate when it has one.
httplib::Client AdminClient(std::string baseUrl, const std::string& certFile) {
  baseUrl.pop_back();
  httplib::Client client(baseUrl);
  if (!certFile.empty()) client.set_ca_cert_path(certFile.c_str());
  return client;
}

}  // namespace

// A failed request marks the test as failed but does not stop it. No answer returns a null value,
// and a body that is not JSON returns a discarded one, because parsing runs with exceptions off.
json ApiServerFixture::AdminPost(const std::string& path, const json& body) const {
  httplib::Client client = AdminClient(server_->BaseUrl(), certFile_);
  auto result = client.Post(("/admin/" + path).c_str(), body.dump(), "application/json");
  EXPECT_TRUE(result && result->status == 200) << "admin " << path << ": " << (result ? result->body : "no answer");
  return result ? json::parse(result->body, nullptr, false) : json();
}

void ApiServerFixture::SetFault(const std::string& path, const std::string& rule) const {
  AdminPost("fault", {{"path", path}, {"rule", rule}});
}

void ApiServerFixture::SetAnswers(const json& answers) const { AdminPost("settings", answers); }

void ApiServerFixture::SetCampaigns(const json& campaigns) const { AdminPost("campaigns", campaigns); }

void ApiServerFixture::AddConfigFile(const std::string& name, const json& config) const {
  AdminPost("config-file", {{"name", name}, {"config", config}});
}

// The query is appended as given: Rows("requests", "path=game/proxy") asks for
// /admin/requests?path=game/proxy. Without an answer the result is an empty array, so Count gives
// 0 on top of the recorded failure.
json ApiServerFixture::Rows(const std::string& table, const std::string& query) const {
  httplib::Client client = AdminClient(server_->BaseUrl(), certFile_);
  auto result = client.Get(("/admin/" + table + (query.empty() ? "" : "?" + query)).c_str());
  EXPECT_TRUE(result && result->status == 200) << "admin " << table;
  return result ? json::parse(result->body) : json::array();
}

// --- LogCapture ---

LogCapture::LogCapture() {
  Logger::SetEchoToConsole(false);
  // The listener holds this object's address, so the handle is kept and removed in the destructor.
  handle_ = Logger::LineWritten().Add([this](Lumetta::Utilities::LogChannel, const std::string& line,
                                             const engine::Object*) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
  Logger::LineWritten().Remove(handle_);
  Logger::SetEchoToConsole(true);
}

// Counts lines, not occurrences: a line that holds the text twice adds 1.
size_t LogCapture::CountContaining(const std::string& text) const {
  size_t count = 0;
  for (const std::string& line : lines_) count += line.find(text) != std::string::npos;
  return count;
}

// --- ServicesTest ---

ServicesTest::ServicesTest()
    : gameInfo_(GameInfoFor(server_.BaseUrl())), previousDataPath_(engine::PersistentDataPath()) {
  engine::SetPersistentDataPath(data_.path());
  engine::Device() = engine::DeviceFacts{};
  Lumetta::SDK::LumettaSDK::Reset();
  engine::SocialAppEvents::Reset();
  engine::ClearOpenedURLs();
  Lumetta::SDK::GameInfo::ClearOverrides();
  StartApp();
}

// The app stops while the data path is still this test's folder; only then does the earlier path
// return.
ServicesTest::~ServicesTest() {
  StopApp();
  engine::SetPersistentDataPath(previousDataPath_);
}

void ServicesTest::StartApp() {
  engine_ = std::make_unique<engine::EngineWithSystems>();
  host_ = engine::GameObject::Create("TaskHost")->AddComponent<TaskHost>();
}

// The host component belongs to the engine's objects, so the pointer is cleared before they go.
// The singletons are reset after the engine, so its tear-down still meets the old instances.
void ServicesTest::StopApp() {
  host_ = nullptr;
  engine_.reset();
  Lumetta::SDK::DeviceInfo::ResetInstance();
  Lumetta::SDK::RemoteConfig::ResetInstance();
}

// Resets less than the constructor does: device facts, opened URLs and build setting overrides
// survive, and the server keeps running.
void ServicesTest::Restart() {
  StopApp();
  engine::SocialAppEvents::Reset();
  StartApp();
}

// The condition is tested before the first frame, so one that already holds runs no frames.
bool ServicesTest::RunUntil(const std::function<bool()>& done, double realSeconds) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    engine_->Frame();
    // Frames advance virtual time far faster than a socket answers. The short sleep gives a
    // request in flight some real time; with none active, frames run at full speed.
    if (engine::HttpClient::Current().ActiveCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

// False means the real-time bound ran out before the task ended; it says nothing about what the
// task achieved.
bool ServicesTest::RunTask(engine::Task task) {
  const engine::TaskHandle handle = host_->StartTask(std::move(task));
  return RunUntil([&] { return !handle.IsRunning(); });
}

Lumetta::SDK::GameInfo ServicesTest::GameInfoFor(const std::string& baseUrl) {
  Lumetta::SDK::GameInfo info;
  info.SetApiBaseUrl(baseUrl);
  info.remoteConfigAPI = "rc/config";
  info.trackingEventAPI = "tracking/events";
  info.AppLovinKey = "test-sdk-key";
  info.lumettaToken = std::string(apiserver::kDefaultToken);
  info.buildNumber = "119";
  info.buildVersion = "1.4.0";
  return info;
}

std::string ServicesTest::UnreachableUrl() {
  // Port 1 (tcpmux) is never served on a test machine: the connection is refused.
  return "http://127.0.0.1:1/";
}

}  // namespace services_test
