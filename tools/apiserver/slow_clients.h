#pragma once
// Closes connections that take too long to send a request head. cpp-httplib's read
// time-out applies to each read, so a client that sends a byte now and then holds a
// worker for ever; this watchdog gives every connection `headerTimeout` from its accept,
// or from its last answer, until its next request head is complete.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace apiserver {

class SlowClientGuard {
 public:
  explicit SlowClientGuard(std::chrono::milliseconds headerTimeout);
  ~SlowClientGuard();
  SlowClientGuard(const SlowClientGuard&) = delete;
  SlowClientGuard& operator=(const SlowClientGuard&) = delete;

  // Watches the connections accepted on local port `port` until Stop.
  void Start(int port, bool https);
  void Stop();

  // A request head was read (its handlers run now, however long they take).
  void RequestBegan(const httplib::Request& request);
  // Its answer was written; the connection may wait for its next request.
  void RequestEnded(const httplib::Request& request);

 private:
  using Clock = std::chrono::steady_clock;
  struct Peer {
    Clock::time_point since;  // accept, or the last answer
    bool inRequest = false;
    bool seen = false;  // found open by the latest scan
  };

  void Watch(int port, bool https);
  // Whether the connection of `socket` has overrun its time; marks it seen.
  bool IsOverdue(int socket, const std::string& key, Clock::time_point now, bool https);

  const std::chrono::milliseconds headerTimeout_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::map<std::string, Peer> peers_;  // by "address port"
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace apiserver
