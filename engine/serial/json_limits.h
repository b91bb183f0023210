#pragma once
// The one gate for JSON that comes from outside (files, network answers,
// request bodies, scripts): a size and a nesting limit checked on the text
// before it is parsed, so that no later step (copying, printing, mapping to
// records, all recursive) can run out of stack, and excerpts of values for
// error messages that stay short whatever the value holds.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

struct JsonLimits {
  size_t maxBytes = 8u << 20;  // bytes of text; real files and answers are far smaller
  int maxDepth = 64;           // nested arrays and objects; real files use fewer than ten
};

// Thrown for text over the limits or text that is not JSON; the message says
// which ("nested deeper than 64 levels at byte 70", "1048577 bytes, over the limit of ...").
class JsonInputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws JsonInputError when `text` is larger or nested deeper than `limits`
// allow (brackets inside strings do not count).
void CheckJsonLimits(std::string_view text, const JsonLimits& limits = {});

// `text` parsed as J (nlohmann::json or nlohmann::ordered_json) within the
// limits; throws JsonInputError for text over them or not JSON (numbers out
// of range and invalid UTF-8 included).
template <class J = nlohmann::json>
J ParseJson(std::string_view text, const JsonLimits& limits = {}) {
  CheckJsonLimits(text, limits);
  try {
    return J::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw JsonInputError(std::string("not JSON: ") + e.what());
  }
}

// As ParseJson, but gives nothing and sets `error` instead of throwing.
template <class J = nlohmann::json>
std::optional<J> TryParseJson(std::string_view text, std::string& error, const JsonLimits& limits = {}) {
  try {
    return ParseJson<J>(text, limits);
  } catch (const JsonInputError& e) {
    error = e.what();
    return std::nullopt;
  }
}

// A short description of `value` for messages: scalars as JSON text (long
// strings cut), arrays and objects by their kind and size, never their
// contents, so the text stays under about 60 characters.
std::string JsonExcerpt(const nlohmann::json& value);
std::string JsonExcerpt(const nlohmann::ordered_json& value);

}  // namespace engine
