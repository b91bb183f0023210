#include "json_answer.h"

#include "engine/serial/json_limits.h"

namespace apiserver {

void AnswerJson(httplib::Response& response, int status, const nlohmann::ordered_json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void AnswerMessage(httplib::Response& response, int status, std::string_view text) {
    AnswerJson(response, status, {{"message", text}});
}

std::optional<nlohmann::json> ParseBody(const httplib::Request& request, httplib::Response& response) {
    std::string error;
    std::optional<nlohmann::json> body = engine::TryParseJson(request.body, error);
    if (!body) AnswerMessage(response, 400, "body is not JSON: " + error);
    return body;
}

}  // namespace apiserver
