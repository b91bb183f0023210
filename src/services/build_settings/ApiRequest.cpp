/*
 * Builds the token-bearing POST shared by the API clients and words its failures for logs.
 */
#include "services/build_settings/ApiRequest.h"

namespace Lumetta::SDK {

engine::HttpCall PostToApi(const GameInfo& info, const std::string& path, const std::vector<uint8_t>& body,
                           double timeout) {
  const std::string url = Utils::ApiUrl(info.ApiBaseUrl(), path);
  return Utils::SendRequest(Utils::GetRequest(url, "POST", info.lumettaToken, body, timeout));
}

std::string RequestErrorText(const engine::HttpResponse& response) {
  // Transport errors are tested first, so their message wins over the status; a 404 answer gives
  // "HTTP 404".
  if (response.IsTransportError()) return response.error;
  if (response.IsHttpError()) return "HTTP " + std::to_string(response.status);
  return "";
}

}  // namespace Lumetta::SDK
