#pragma once
// The maker's API server: answers every request the game makes, stores what it
// receives in SQLite, and injects faults on request. Runs in-process (tests) or as the
// `apiserver` program. Routes: api_paths.h; admin requests: admin_routes.cpp.

#include "server_settings.h"

#include <memory>
#include <string>

namespace apiserver {

class ApiServer {
 public:
  // Opens (and seeds) the data folder and the database, installs the settings' faults and
  // configuration file, loads the certificate. Throws std::runtime_error with a message
  // naming the file or setting that is unusable.
  explicit ApiServer(ServerSettings settings);
  ~ApiServer();  // stops serving
  ApiServer(const ApiServer&) = delete;
  ApiServer& operator=(const ApiServer&) = delete;

  // Binds host and port (port 0 picks a free one) and serves on a background thread.
  // Returns the bound port. Throws std::runtime_error when binding fails. Call once.
  int Start();

  // Stops serving and waits for the serving thread; does nothing when not serving.
  void Stop();

  // The bound port; 0 before Start.
  int Port() const;

  // "http://<host>:<port>/" ("https://" with a certificate): the base URL a game build uses.
  std::string BaseUrl() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace apiserver
