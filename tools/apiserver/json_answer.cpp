#include "json_answer.h"

#include "engine/serial/json_limits.h"

namespace apiserver {

void AnswerJson(httplib::Response& response, int status, const nlohmann::ordered_json& body) {
  response.status = status;
  // Replacing invalid UTF-8 (a parse error quotes the bytes it read) keeps every
  // answer valid JSON instead of failing the request.
  response.set_content(body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace), "application/json");
}

void AnswerMessage(httplib::Response& response, int status, std::string_view text) {
  AnswerJson(response, status, {{"message", text}});
}

std::optional<nlohmann::json> ParseBody(std::string_view text, httplib::Response& response) {
  std::string error;
  std::optional<nlohmann::json> body = engine::TryParseJson(text, error);
  if (!body) AnswerMessage(response, 400, "body is not JSON: " + error);
  return body;
}

}  // namespace apiserver
