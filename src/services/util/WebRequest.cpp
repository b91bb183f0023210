/*
 * Builds HTTP requests and hands them to the engine's client; building sends nothing, so a caller
 * can still adjust a request before SendRequest.
 */
#include "services/util/WebRequest.h"

namespace Lumetta::Utils {

engine::HttpRequest GetRequest(const std::string& url, const std::string& method, const std::string& token,
                               const std::vector<uint8_t>& bodyRaw, double timeout) {
  engine::HttpRequest request;
  request.url = url;
  request.method = method;
  request.timeoutSeconds = timeout;
  if (!token.empty()) request.headers.emplace_back(TOKEN_HEADER, token);
  if (!bodyRaw.empty()) {
    request.body = bodyRaw;
    request.headers.emplace_back("Content-Type", "application/json");
  }
  return request;
}

// The client is looked up on each call, so the request follows whichever engine is current then.
engine::HttpCall SendRequest(const engine::HttpRequest& request) { return engine::HttpClient::Current().Send(request); }

}  // namespace Lumetta::Utils
