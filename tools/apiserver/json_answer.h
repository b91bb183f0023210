#pragma once
// Writing JSON answers and reading JSON request bodies.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace apiserver {

// Answers `status` with `body` as "application/json". Members keep their order, which
// matters to clients that read answers as text.
void AnswerJson(httplib::Response& response, int status, const nlohmann::ordered_json& body);

// Answers `status` with {"message": text}.
void AnswerMessage(httplib::Response& response, int status, std::string_view text);

// A request body as JSON, or nullopt after answering 400 with the parse error (text
// that is not JSON, invalid UTF-8, numbers out of range, nesting or size over the limits).
std::optional<nlohmann::json> ParseBody(std::string_view body, httplib::Response& response);

}  // namespace apiserver
