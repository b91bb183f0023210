#pragma once
// What an HTTP exchange sends and what comes back.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
  std::string url;
  // Any method name ("GET", "POST", "PUT", "DELETE", ...).
  std::string method = "GET";
  // Sent in this order; a name may repeat.
  std::vector<std::pair<std::string, std::string>> headers;
  // Uploaded when not empty (no body at all when empty).
  std::vector<uint8_t> body;
  // Whole exchange, connection included, in seconds; 0 = no limit.
  double timeoutSeconds = 30;
  // When set, the response body streams into this file (written next to it
  // as "<name>.part" and renamed when the exchange succeeded) instead of
  // being held in memory.
  std::filesystem::path downloadPath;
};

struct HttpResponse {
  // HTTP status, 0 when no response arrived.
  long status = 0;
  // Transport failure text (cannot connect, time-out, TLS rejected, ...);
  // empty when a response was received.
  std::string error;
  // Response headers, names lower-cased, in arrival order.
  std::vector<std::pair<std::string, std::string>> headers;
  // The body, unless it was streamed to HttpRequest::downloadPath.
  std::vector<uint8_t> body;

  bool IsTransportError() const { return !error.empty(); }
  bool IsHttpError() const { return error.empty() && status >= 400; }
  // A request has failed when the transport failed or the status is >= 400.
  bool IsSuccess() const { return !IsTransportError() && !IsHttpError(); }
  std::string text() const { return std::string(body.begin(), body.end()); }
};

}  // namespace engine
