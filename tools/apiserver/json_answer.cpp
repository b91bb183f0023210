#include "json_answer.h"

namespace apiserver {

void AnswerJson(httplib::Response& response, int status, const nlohmann::ordered_json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void AnswerMessage(httplib::Response& response, int status, std::string_view text) {
    AnswerJson(response, status, {{"message", text}});
}

std::optional<nlohmann::json> ParseBody(const httplib::Request& request, httplib::Response& response) {
    try {
        return nlohmann::json::parse(request.body);
    } catch (const nlohmann::json::parse_error& error) {
        AnswerMessage(response, 400, std::string("body is not JSON: ") + error.what());
        return std::nullopt;
    }
}

}  // namespace apiserver
