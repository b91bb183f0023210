#pragma once
// Requests to the maker's API server made from the build settings, and the
// error text of a failed exchange for log lines.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "services/build_settings/GameInfo.h"
#include "services/util/WebRequest.h"

namespace Lumetta::SDK {

// POST of `body` (JSON, UTF-8) to the decoded base URL + `path`, with the
// "Lumetta-Token" header of `info` and a `timeout` in seconds.
engine::HttpCall PostToApi(const GameInfo& info, const std::string& path, const std::vector<uint8_t>& body,
                           double timeout = Utils::REQUEST_TIMEOUT);

// What went wrong with a failed exchange: the transport's message, or
// "HTTP <status>" for an answer of status 400 or more; "" for a success.
std::string RequestErrorText(const engine::HttpResponse& response);

}  // namespace Lumetta::SDK
