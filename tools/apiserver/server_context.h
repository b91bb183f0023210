#pragma once
// What the request handlers of one server share.

#include "answer_settings.h"
#include "data_folder.h"
#include "fault_table.h"
#include "request_limits.h"
#include "server_settings.h"
#include "slow_clients.h"
#include "store.h"

#include <httplib.h>

#include <string>
#include <string_view>

namespace apiserver {

struct ServerContext {
  ServerContext(ServerSettings serverSettings, bool isHttps);

  // "http(s)://<host>/" as the client reached it (its Host header), so the links the
  // server hands out work from another device too.
  std::string BaseUrlFor(const httplib::Request& request) const;

  // Writes one line to the settings' log sink, if any.
  void Log(std::string_view line) const;

  const ServerSettings settings;
  const bool https;
  DataFolder data;
  Store store;
  FaultTable faults;
  AnswerSettings answers;
  SlowClientGuard slowClients{kHeaderTimeout};
};

// Registers the routes the game uses (api_paths.h).
void AddGameRoutes(httplib::Server& server, ServerContext& context);

// Registers the admin routes (admin_routes.cpp lists them).
void AddAdminRoutes(httplib::Server& server, ServerContext& context);

// Installs what runs around every request: the loopback check of admin requests,
// fault injection, and the request log (stored and written to the log sink).
void InstallRequestGate(httplib::Server& server, ServerContext& context);

}  // namespace apiserver
