#include "api_server.h"

#include "connection_drop.h"
#include "engine/serial/json_limits.h"
#include "request_limits.h"
#include "server_context.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace apiserver {

namespace {

// The library listens with a backlog of 5, so a burst of clients has its connections
// dropped and retried seconds later; the listening socket (kept in `listenSocket` when
// it is made) gets a real backlog once bound.
constexpr int kListenBacklog = 1024;

std::unique_ptr<httplib::Server> MakeServer(const ServerSettings& settings, int* listenSocket) {
  if (settings.certFile.empty() != settings.keyFile.empty())
    throw std::runtime_error("HTTPS needs both a certificate and a key");
  std::unique_ptr<httplib::Server> server;
  if (settings.certFile.empty()) {
    server = std::make_unique<httplib::Server>();
  } else {
    server = std::make_unique<httplib::SSLServer>(settings.certFile.c_str(), settings.keyFile.c_str());
    if (!server->is_valid())
      throw std::runtime_error("cannot use certificate " + settings.certFile + " with key " + settings.keyFile);
  }
  // The library's default also sets SO_REUSEPORT, which lets a second server bind a port
  // in use and silently share its requests; address reuse alone keeps restarts quick.
  server->set_socket_options([listenSocket](socket_t sock) {
    *listenSocket = sock;
    int on = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  ApplyRequestLimits(*server);
  return server;
}

void InstallFaults(ServerContext& context) {
  for (const FaultSetting& setting : context.settings.faults) {
    try {
      std::string path = setting.path.starts_with('/') ? setting.path.substr(1) : setting.path;
      context.faults.Set(path, ParseFault(setting.rule));
    } catch (const std::invalid_argument& error) {
      throw std::runtime_error("fault for " + setting.path + ": " + error.what());
    }
  }
}

// Copies the given configuration file into the data folder and makes it the one served.
void InstallConfigFile(ServerContext& context) {
  const std::filesystem::path file = context.settings.configFile;
  if (file.empty()) return;
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) throw std::runtime_error("cannot read configuration " + file.string());
  std::string error;
  std::optional<nlohmann::json> config = engine::TryParseJson(text.str(), error);
  if (!config) throw std::runtime_error("configuration " + file.string() + " is not valid JSON: " + error);
  std::string name = file.filename().string();
  if (std::string problem = context.data.WriteConfigFile(name, *config); !problem.empty())
    throw std::runtime_error(problem);
  context.answers.SetConfigFile(name);
}

}  // namespace

struct ApiServer::Impl {
  explicit Impl(const ServerSettings& settings)
      : server(MakeServer(settings, &listenSocket)), context(settings, !settings.certFile.empty()) {}

  int listenSocket = -1;
  std::unique_ptr<httplib::Server> server;
  ServerContext context;
  std::thread thread;
  std::atomic<bool> listenEnded = false;
  int port = 0;
};

ApiServer::ApiServer(ServerSettings settings) : impl_(std::make_unique<Impl>(settings)) {
  ServerContext& context = impl_->context;
  InstallFaults(context);
  InstallConfigFile(context);
  InstallRequestGate(*impl_->server, context);
  AddGameRoutes(*impl_->server, context);
  AddAdminRoutes(*impl_->server, context);
}

ApiServer::~ApiServer() { Stop(); }

int ApiServer::Start() {
  // A client that hangs up (or a dropped connection) must not kill the process on the
  // next write; failed writes are handled as errors instead.
  std::signal(SIGPIPE, SIG_IGN);
  httplib::Server& server = *impl_->server;
  const std::string& host = impl_->context.settings.host;
  const int requested = impl_->context.settings.port;
  int port = requested;
  if (requested == 0) port = server.bind_to_any_port(host);
  else if (!server.bind_to_port(host, requested)) port = -1;
  if (port <= 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(requested));
  impl_->port = port;
  listen(impl_->listenSocket, kListenBacklog);
  impl_->context.slowClients.Start(port, impl_->context.https);
  // stop() only reaches a server whose accept loop runs, so Start returns once it does;
  // a Stop right after Start would otherwise leave the loop waiting forever.
  std::atomic<bool>& ended = impl_->listenEnded;
  impl_->thread = std::thread([&server, &ended] {
    server.listen_after_bind();
    ended = true;
  });
  while (!server.is_running() && !ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return impl_->port;
}

void ApiServer::Stop() {
  if (!impl_->thread.joinable()) return;
  impl_->context.slowClients.Stop();
  impl_->server->stop();
  DropConnectionsOnPort(impl_->port);
  impl_->thread.join();
}

int ApiServer::Port() const { return impl_->port; }

std::string ApiServer::BaseUrl() const {
  std::string scheme = impl_->context.https ? "https://" : "http://";
  const std::string& host = impl_->context.settings.host;
  // An IPv6 address is bracketed in a URL, or its colons read as the port's.
  const std::string authority = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  return scheme + authority + ":" + std::to_string(impl_->port) + "/";
}

}  // namespace apiserver
