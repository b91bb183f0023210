/*
 * Checks the size and nesting of JSON text before parsing, and describes parsed values briefly for
 * messages. The check is one loop with a counter, so deep input cannot exhaust the stack here;
 * whether the text is valid JSON is left to the parser.
 */
#include "engine/serial/json_limits.h"

namespace engine {
namespace {

constexpr size_t kExcerptChars = 40;

template <class J>
std::string Excerpt(const J& value) {
  if (value.is_array() && value.empty()) return "[]";
  if (value.is_object() && value.empty()) return "{}";
  const auto count = [](size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  if (value.is_array()) return "an array of " + count(value.size(), "item", "items");
  if (value.is_object()) return "an object of " + count(value.size(), "member", "members");
  // The replace handler keeps invalid UTF-8 in a string from throwing while an error message is
  // being built.
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // Keeps 37 bytes and adds three dots, 40 in all.
  if (text.size() > kExcerptChars) text = text.substr(0, kExcerptChars - 3) + "...";
  return text;
}

}  // namespace

void CheckJsonLimits(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes)
    throw JsonInputError(std::to_string(text.size()) + " bytes, over the limit of " + std::to_string(limits.maxBytes));
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and expose its brackets to the count.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Counted before comparing: with a limit of 64, the 65th open bracket throws.
      if (++depth > limits.maxDepth)
        throw JsonInputError("nested deeper than " + std::to_string(limits.maxDepth) + " levels at byte " +
                             std::to_string(i));
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

std::string JsonExcerpt(const nlohmann::json& value) { return Excerpt(value); }
std::string JsonExcerpt(const nlohmann::ordered_json& value) { return Excerpt(value); }

}  // namespace engine
