/*
 * Fills numbered placeholders in a single pass from left to right. Inserted arguments are not
 * scanned again, so an argument that contains "{1}" appears as it is.
 */
#include "localisation/TextFormat.h"

#include <charconv>

namespace {

// The argument index of a placeholder body ("0", "12"), or -1.
int PlaceholderIndex(std::string_view body) {
  int index = -1;
  const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), index);
  // The number must use up the whole body: for "0:00" reading stops at the colon, so the result is
  // -1.
  return error == std::errc() && end == body.data() + body.size() ? index : -1;
}

}  // namespace

std::string FormatText(std::string_view pattern, std::span<const std::string> args) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and not the argument.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    const size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
    const int index = close == std::string_view::npos ? -1 : PlaceholderIndex(pattern.substr(i + 1, close - i - 1));
    if (index >= 0 && index < static_cast<int>(args.size())) {
      out += args[index];
      // The loop's own increment then steps past the closing brace.
      i = close;
    } else {
      out += c;
    }
  }
  return out;
}

std::string FormatNumber(float value) {
  char text[32];
  char* end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}
