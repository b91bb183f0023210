#pragma once
// Settings of one API server instance, filled from the command line or by a test.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace apiserver {

// Receives one log line without its newline. The token never reaches it.
using LogSink = std::function<void(std::string_view line)>;

// The "Lumetta-Token" value the game's build settings ship; expected unless --token says otherwise.
inline constexpr std::string_view kDefaultToken = "dg-local-5b1e7c2a9f40";

// The port the program listens on when no --port is given (the one the play
// instructions name).
inline constexpr int kDefaultPort = 8080;

// A fault installed at start: request path without the leading "/" and its rule text
// (see fault_table.h for the rule grammar).
struct FaultSetting {
  std::string path;
  std::string rule;
};

struct ServerSettings {
  std::string host = "127.0.0.1";          // address to listen on
  int port = 0;                            // 0 picks a free port
  std::string dataDir = "apiserver-data";  // configuration files, campaigns, pictures, database
  std::string configFile;                  // optional JSON file served as the current configuration
  std::string certFile;                    // certificate and key both set: serve HTTPS
  std::string keyFile;
  std::string token{kDefaultToken};  // expected "Lumetta-Token" of every API request
  std::vector<FaultSetting> faults;
  LogSink log;  // one line per request and per data problem; empty: silent
};

}  // namespace apiserver
