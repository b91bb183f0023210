#pragma once
// Shared set-up of the backend services tests: the reference API server
// running in-process on a free loopback port, a fresh persistent data folder,
// an engine on the virtual clock with a component to run tasks on, build
// settings pointing at the server, and the log lines written meanwhile.
//
// Frames run in virtual time; where a real socket is involved, tests wait for
// a condition with RunUntil, whose real-time bound only stops a hung test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/setup/engine_systems.h"
#include "services/build_settings/GameInfo.h"
#include "services/util/Logger.h"
#include "tools/apiserver/api_server.h"

namespace services_test {

using nlohmann::json;

// A fresh folder, in /dev/shm when there is one (else the system's
// temporary folder), removed at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The reference API server with its own data folder, and its admin requests.
class ApiServerFixture {
 public:
  explicit ApiServerFixture(apiserver::ServerSettings settings = {});
  std::string BaseUrl() const { return server_->BaseUrl(); }
  int Port() const { return server_->Port(); }

  // Installs a fault on `path` ("tracking/events"); "none" removes it.
  void SetFault(const std::string& path, const std::string& rule) const;
  // Changes the answer settings ("configMessage", "latestBuild", ...).
  void SetAnswers(const json& answers) const;
  void SetCampaigns(const json& campaigns) const;
  // Adds configuration file `name` (a JSON object) to the server's files.
  void AddConfigFile(const std::string& name, const json& config) const;
  // Rows of a table ("events", "requests", ...) matching `query`
  // ("path=game/proxy"), oldest first.
  json Rows(const std::string& table, const std::string& query = "") const;
  size_t Count(const std::string& table, const std::string& query = "") const { return Rows(table, query).size(); }
  // The data folder's campaign pictures.
  std::filesystem::path PictureDir() const { return folder_.path() / "campaigns"; }

 private:
  json AdminPost(const std::string& path, const json& body) const;
  TempFolder folder_;
  std::string certFile_;  // the server's certificate, trusted by the admin client
  std::unique_ptr<apiserver::ApiServer> server_;
};

// Every Important and Error line, as the logger writes it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  // Lines containing `text`.
  size_t CountContaining(const std::string& text) const;
  bool Contains(const std::string& text) const { return CountContaining(text) > 0; }
  const std::vector<std::string>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  uint64_t handle_ = 0;
};

// A component with nothing of its own: tasks under test run on it.
struct TaskHost : engine::Component {};

class ServicesTest : public ::testing::Test {
 public:
  // Build settings pointing at `baseUrl`.
  static Lumetta::SDK::GameInfo GameInfoFor(const std::string& baseUrl);
  // A base URL on which nothing listens.
  static std::string UnreachableUrl();

 protected:
  ServicesTest();
  ~ServicesTest() override;

  // Frames until `done` holds; false when the real-time bound ran out.
  bool RunUntil(const std::function<bool()>& done, double realSeconds = 30);
  void RunSeconds(double virtualSeconds) { engine_->RunSeconds(virtualSeconds); }
  // Runs `task` on the host component until it ends.
  bool RunTask(engine::Task task);
  engine::Component& Host() { return *host_; }

  // A killed and restarted app: every object and plain singleton is gone,
  // the data folder and the preference store stay.
  void Restart();

  TempFolder data_;
  ApiServerFixture server_;
  LogCapture log_;
  Lumetta::SDK::GameInfo gameInfo_;

 private:
  void StartApp();
  void StopApp();
  std::filesystem::path previousDataPath_;
  std::unique_ptr<engine::EngineWithSystems> engine_;
  TaskHost* host_ = nullptr;
};

}  // namespace services_test
