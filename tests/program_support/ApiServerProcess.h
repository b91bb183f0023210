#pragma once
// The reference API server as a child process: port 0 on 127.0.0.1 with its
// own data folder; the port is read from its ready line. Stopped with SIGTERM.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class ApiServerProcess {
 public:
  // Starts build/bin/apiserver (serving `configFile` when given); its output
  // goes to `folder`/apiserver.txt and its data to `folder`/data. Port() is 0
  // when it did not come up within 10 s.
  explicit ApiServerProcess(const std::filesystem::path& folder, const std::filesystem::path& configFile = {});
  // Starts build/bin/apiserver with no options at all, as a person would, in
  // `folder` as its working folder (so its default data folder lands there);
  // it listens on its default port.
  struct NoOptions {};
  ApiServerProcess(const std::filesystem::path& folder, NoOptions);
  // SIGTERM if still running.
  ~ApiServerProcess();

  int Port() const { return port_; }
  // The game's base address: "http://127.0.0.1:PORT/".
  std::string BaseUrl() const;
  // Rows of a server table, oldest first (admin API; `query` like "?eventName=open").
  nlohmann::json Rows(const std::string& table, const std::string& query = "") const;
  // The events the server stored named `eventName`, oldest first.
  nlohmann::json Events(const std::string& eventName) const { return Rows("events", "?eventName=" + eventName); }
  // Sends SIGTERM, waits, and returns the exit status (-1 if it did not exit normally).
  int Stop();

 private:
  void Spawn(const std::filesystem::path& folder, const std::vector<std::string>& args, bool inFolder);

  pid_t pid_ = -1;
  int port_ = 0;
};
