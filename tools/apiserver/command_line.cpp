/*
 * Turns the program's arguments into a ServerSettings. ParseCommandLine walks the arguments in
 * pairs, option then value, and hands each pair to Apply, which writes into the settings or
 * returns a message; the first message ends the parse. That certificate and key come together is
 * checked after the loop, because the two options may come in either order.
 */
#include "command_line.h"

#include <charconv>

namespace apiserver {

std::string Usage() {
  return "usage: apiserver [--port 8080] [--host 127.0.0.1] [--data DIR] [--config FILE]\n"
         "                 [--cert FILE --key FILE] [--fault PATH=RULE ...] [--token TOKEN]\n"
         "  --port N          port to listen on (default 8080); 0 picks a free one\n"
         "  --host ADDRESS    address to listen on (default 127.0.0.1)\n"
         "  --data DIR        data folder (default ./apiserver-data), seeded when empty\n"
         "  --config FILE     serve this JSON file as the game configuration (default: the\n"
         "                    game package's own default configuration, seeded when empty)\n"
         "  --cert/--key FILE serve HTTPS with this certificate and private key (PEM)\n"
         "  --fault PATH=RULE inject a fault, e.g. tracking/events=status=503,first=2\n"
         "                    (items: status=N delay=MS close malformed first=N)\n"
         "  --token TOKEN     expected Lumetta-Token (default: the build settings' token)\n";
}

namespace {

bool ParsePort(std::string_view text, int& port) {
  // from_chars stops at the first character that is not part of the number, so the comparison with
  // the end is what refuses "80x". A refused number may already be stored in `port`; the caller
  // drops the settings then.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  return error == std::errc() && end == text.data() + text.size() && port >= 0 && port <= 65535;
}

// Applies one option with its value; "" or a message.
std::string Apply(std::string_view option, const std::string& value, ServerSettings& settings) {
  if (option == "--port") {
    return ParsePort(value, settings.port) ? "" : "--port: expected a number from 0 to 65535";
  }
  if (option == "--host") settings.host = value;
  else if (option == "--data") settings.dataDir = value;
  else if (option == "--config") settings.configFile = value;
  else if (option == "--cert") settings.certFile = value;
  else if (option == "--key") settings.keyFile = value;
  else if (option == "--token") {
    if (value.empty()) return "--token: the token must not be empty";
    settings.token = value;
  } else if (option == "--fault") {
    // The first '=' splits, as the rule has its own: "tracking/events=status=503,first=2" gives
    // the path "tracking/events" and the rule "status=503,first=2". The rule is not parsed here.
    auto equals = value.find('=');
    if (equals == 0 || equals == std::string::npos) return "--fault: expected PATH=RULE";
    settings.faults.push_back({value.substr(0, equals), value.substr(equals + 1)});
  } else {
    return "unknown option " + std::string(option);
  }
  return {};
}

}  // namespace

std::optional<ServerSettings> ParseCommandLine(int argc, const char* const argv[], std::string& error) {
  ServerSettings settings;
  settings.port = kDefaultPort;
  error.clear();
  for (int i = 1; i < argc; ++i) {
    std::string_view option = argv[i];
    // Tested before the value check because help takes no value. In value position it is plain
    // text: "--host --help" sets the host to "--help".
    if (option == "--help" || option == "-h") return std::nullopt;
    if (i + 1 >= argc) {
      error = std::string(option) + ": missing value";
      return std::nullopt;
    }
    // A repeated option overwrites its earlier value, except --fault, which adds one more entry.
    error = Apply(option, argv[++i], settings);
    if (!error.empty()) return std::nullopt;
  }
  if (settings.certFile.empty() != settings.keyFile.empty()) error = "--cert and --key go together";
  if (!error.empty()) return std::nullopt;
  return settings;
}

}  // namespace apiserver
