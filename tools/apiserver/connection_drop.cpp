#include "connection_drop.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <charconv>
#include <filesystem>
#include <optional>
#include <string>

namespace apiserver {

namespace {

struct Endpoint {
  std::string address;
  int port = -1;
};

std::optional<Endpoint> ToEndpoint(const sockaddr_storage& storage) {
  char text[INET6_ADDRSTRLEN] = {};
  if (storage.ss_family == AF_INET) {
    const auto& in = reinterpret_cast<const sockaddr_in&>(storage);
    inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
    return Endpoint{text, ntohs(in.sin_port)};
  }
  if (storage.ss_family == AF_INET6) {
    const auto& in6 = reinterpret_cast<const sockaddr_in6&>(storage);
    inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof text);
    return Endpoint{text, ntohs(in6.sin6_port)};
  }
  return std::nullopt;
}

template <typename Query>
std::optional<Endpoint> SocketEndpoint(int fd, Query query) {
  sockaddr_storage storage{};
  socklen_t length = sizeof storage;
  if (query(fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return std::nullopt;
  return ToEndpoint(storage);
}

struct Connection {
  Endpoint local;
  Endpoint peer;
};

// The endpoints of descriptor `fd` when it is a connected socket.
std::optional<Connection> ConnectionOf(int fd) {
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode)) return std::nullopt;
  auto local = SocketEndpoint(fd, getsockname);
  auto peer = SocketEndpoint(fd, getpeername);
  if (!local || !peer) return std::nullopt;
  return Connection{*local, *peer};
}

// Shuts down every connected socket of this process that `matches(fd, connection)`;
// returns how many.
// cpp-httplib gives handlers no access to their socket, so sockets are found among the
// process's open descriptors by their endpoints, which are unique while a connection is
// open. After the shutdown the library's own reads and writes fail and it closes the
// descriptor as for any broken connection.
template <typename Match>
int ShutdownConnections(Match matches) {
  int count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    std::string name = entry.path().filename().string();
    int fd = -1;
    auto [end, parseError] = std::from_chars(name.data(), name.data() + name.size(), fd);
    if (parseError != std::errc()) continue;
    auto connection = ConnectionOf(fd);
    if (connection && matches(fd, *connection) && shutdown(fd, SHUT_RDWR) == 0) ++count;
  }
  return count;
}

}  // namespace

bool DropConnection(const httplib::Request& request) {
  return ShutdownConnections([&request](int, const Connection& connection) {
           return connection.local.port == request.local_port && connection.peer.port == request.remote_port &&
                  connection.peer.address == request.remote_addr;
         }) > 0;
}

void DropConnectionsOnPort(int port) {
  ShutdownConnections([port](int, const Connection& connection) { return connection.local.port == port; });
}

int DropConnectionsOnPortIf(int port,
                            const std::function<bool(int socket, const std::string& address, int port)>& drop) {
  return ShutdownConnections([&](int fd, const Connection& connection) {
    return connection.local.port == port && drop(fd, connection.peer.address, connection.peer.port);
  });
}

}  // namespace apiserver
