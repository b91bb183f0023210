/*
 * Converts floats to short decimal text and back with the locale-independent charconv functions;
 * text that is not wholly one number reads as 0 instead of raising an error.
 */
#include "recognition/gesture/FloatText.h"

#include <array>
#include <cctype>
#include <charconv>

namespace Lumetta {

namespace {

constexpr int SIGNIFICANT_DIGITS = 7;

// The cast matters because isspace is undefined for negative char values.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string FormatFloat(float value) {
  std::array<char, 32> buffer{};
  // At seven digits 12345678 becomes 1.234568e+07, so distinct floats can share one text.
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::general, SIGNIFICANT_DIGITS);
  return std::string(buffer.data(), end);
}

float ParseFloat(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  // from_chars rejects a leading plus, so the sign is taken off here; a second sign, as in "--1",
  // then yields 0.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // from_chars also reads "inf" and "nan", which are not numbers here.
  if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return 0.0f;
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // Trailing characters ("1.5x") and out-of-range values ("1e50") both give 0.
  if (error != std::errc() || end != text.data() + text.size()) return 0.0f;
  return negative ? -value : value;
}

}  // namespace Lumetta
