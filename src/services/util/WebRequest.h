#pragma once
// Requests to the maker's API server and plain downloads.
//
// A server request: URL = base URL + path; POST with the record's JSON as
// body, header "Lumetta-Token" and "Content-Type: application/json"; 5 s
// time-out (30 s for ad impressions). A download is a GET. A request has
// failed when the transport failed or the status is 400 or more
// (HttpResponse::IsSuccess).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/http_client.h"

namespace Lumetta::Utils {

inline constexpr double REQUEST_TIMEOUT = 5;
inline constexpr double IMPRESSION_TIMEOUT = 30;
inline constexpr const char* TOKEN_HEADER = "Lumetta-Token";

// A ready-to-send request: `method` to `url`; header "Lumetta-Token" =
// `token` when the token is not empty; when `bodyRaw` has at least one byte
// it is the upload body and "Content-Type" is "application/json" (an empty
// body uploads nothing and sets no content type). `timeout` in seconds.
// The whole response body is kept in memory.
engine::HttpRequest GetRequest(const std::string& url, const std::string& method, const std::string& token,
                               const std::vector<uint8_t>& bodyRaw, double timeout);

// base URL + path, joined as they are (the base ends with "/").
inline std::string ApiUrl(const std::string& baseUrl, const std::string& path) { return baseUrl + path; }

// Starts a request on the current engine's HTTP client; co_await the result
// for the response.
engine::HttpCall SendRequest(const engine::HttpRequest& request);

}  // namespace Lumetta::Utils
