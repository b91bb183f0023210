/*
 * Builds the state the request handlers share, and the absolute base address for links in answers.
 */
#include "server_context.h"

#include <algorithm>
#include <cctype>

namespace apiserver {

namespace {

// A Host header worth echoing into links: a host name or address with an optional port.
bool IsPlainHost(std::string_view host) {
  // The empty test is needed because all_of is true for an empty range.
  return !host.empty() && host.size() <= 255 && std::all_of(host.begin(), host.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
  });
}

}  // namespace

// Later members read the stored settings, since the parameter has been moved from.
ServerContext::ServerContext(ServerSettings serverSettings, bool isHttps)
    : settings(std::move(serverSettings)),
      https(isHttps),
      data(settings.dataDir, settings.log),
      store(data.DatabaseFile()) {}

std::string ServerContext::BaseUrlFor(const httplib::Request& request) const {
  // A missing header reads as empty and so falls back to the local address.
  std::string host = request.get_header_value("Host");
  if (!IsPlainHost(host)) host = request.local_addr + ":" + std::to_string(request.local_port);
  return std::string(https ? "https://" : "http://") + host + "/";
}

void ServerContext::Log(std::string_view line) const {
  if (settings.log) settings.log(line);
}

}  // namespace apiserver
