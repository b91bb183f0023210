/*
 * A background thread scans the connections on the server's port every 200 ms and drops those
 * overdue with a request head. Request handling reports through RequestBegan and RequestEnded,
 * which write the same peers_ map the scan reads, so mutex_ guards both. Start launches the
 * thread; Stop, which the destructor also calls, ends and joins it.
 */
#include "slow_clients.h"

#include "connection_drop.h"

#include <sys/socket.h>

#include <string_view>

namespace apiserver {

namespace {

constexpr std::chrono::milliseconds kScanInterval{200};

std::string KeyOf(const std::string& address, int port) { return address + " " + std::to_string(port); }

// Whether a whole request head already waits, unread, in the socket's receive buffer:
// a connection queued for a free worker, not a slow one. Encrypted bytes cannot be read
// this way, so over HTTPS the answer is always no.
bool HasWaitingRequestHead(int socket, bool https) {
  if (https) return false;
  char buffer[16384];
  const ssize_t length = recv(socket, buffer, sizeof buffer, MSG_PEEK | MSG_DONTWAIT);
  return length > 0 && std::string_view(buffer, static_cast<size_t>(length)).find("\r\n\r\n") != std::string_view::npos;
}

}  // namespace

SlowClientGuard::SlowClientGuard(std::chrono::milliseconds headerTimeout) : headerTimeout_(headerTimeout) {}

SlowClientGuard::~SlowClientGuard() { Stop(); }

void SlowClientGuard::Start(int port, bool https) {
  thread_ = std::thread([this, port, https] { Watch(port, https); });
}

void SlowClientGuard::Stop() {
  {
    // Setting the flag under the mutex keeps the watcher from missing the wake-up between its
    // check and its wait.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SlowClientGuard::RequestBegan(const httplib::Request& request) {
  std::lock_guard lock(mutex_);
  peers_[KeyOf(request.remote_addr, request.remote_port)] = {Clock::now(), true, true};
}

void SlowClientGuard::RequestEnded(const httplib::Request& request) {
  std::lock_guard lock(mutex_);
  peers_[KeyOf(request.remote_addr, request.remote_port)] = {Clock::now(), false, true};
}

bool SlowClientGuard::IsOverdue(int socket, const std::string& key, Clock::time_point now, bool https) {
  auto [peer, isNew] = peers_.try_emplace(key, Peer{now});
  peer->second.seen = true;
  // A connection first seen here gets its full time from this scan, and one whose handlers run is
  // left alone however long they take.
  if (isNew || peer->second.inRequest || now - peer->second.since <= headerTimeout_) return false;
  return !HasWaitingRequestHead(socket, https);
}

void SlowClientGuard::Watch(int port, bool https) {
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, kScanInterval, [this] { return stopping_; })) {
    const Clock::time_point now = Clock::now();
    for (auto& [key, peer] : peers_) peer.seen = false;
    DropConnectionsOnPortIf(port, [&](int socket, const std::string& address, int peerPort) {
      return IsOverdue(socket, KeyOf(address, peerPort), now, https);
    });
    // Entries the scan did not find open are forgotten, so a later connection from the same
    // address and port starts afresh.
    std::erase_if(peers_, [](const auto& entry) { return !entry.second.seen; });
  }
}

}  // namespace apiserver
