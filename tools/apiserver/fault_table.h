#pragma once
// Faults injected per request path, so tests can make the server fail on purpose.
//
// Rule text: comma-separated items, at least one effect:
//   status=N     answer status N (100-599) instead of handling the request
//   delay=MS     wait MS milliseconds (0-600000) first; alone, the request is then handled
//   close        close the connection without any answer
//   malformed    answer a body that is neither JSON nor an image (status 200 unless given)
//   first=N      only the next N requests of the path; the fault then removes itself
// "none" clears the path's fault. Examples: "status=503,first=2", "delay=6000", "close".
// A faulted request (other than a pure delay) is not handled: nothing is stored.

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace apiserver {

struct Fault {
  int delayMs = 0;
  std::optional<int> status;     // answer this status instead of handling
  bool close = false;            // drop the connection without an answer
  bool malformed = false;        // answer a broken body
  std::optional<int> remaining;  // requests left before the fault removes itself; none: forever
};

// Parses a rule text (grammar above); nullopt for "none".
// Throws std::invalid_argument with a message naming the bad item.
std::optional<Fault> ParseFault(std::string_view rule);

// The rule text of a fault; ParseFault(Describe(f)) gives f back.
std::string Describe(const Fault& fault);

class FaultTable {
 public:
  // Installs (or with nullopt removes) the fault of `path` ("tracking/events", no leading "/").
  void Set(std::string_view path, std::optional<Fault> fault);
  void Clear();

  // The fault to apply to one request of `path`, counting it against "first=N".
  std::optional<Fault> Take(std::string_view path);

  // {"<path>": "<rule>", ...}
  nlohmann::json List() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Fault, std::less<>> faults_;
};

}  // namespace apiserver
