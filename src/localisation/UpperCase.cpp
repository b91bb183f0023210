/*
 * Upper-cases text through an ICU case map opened for the given language, with a second call when
 * the first buffer is too small.
 */
#include "localisation/UpperCase.h"

#include <unicode/ucasemap.h>

#include <algorithm>
#include <memory>

std::string ToUpperCase(std::string_view text, const std::string& languageCode) {
  std::string locale = languageCode;
  std::transform(locale.begin(), locale.end(), locale.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> map(ucasemap_open(locale.c_str(), 0, &status), ucasemap_close);
  if (U_FAILURE(status)) return std::string(text);
  // Upper case can be longer than the original ("ß" -> "SS"): ask for the
  // length first when the first guess is short.
  std::string upper(text.size() + text.size() / 2 + 4, '\0');
  // For 8 bytes of text the first buffer has 8 + 4 + 4 = 16 bytes. If that is too short, ICU still
  // returns the full length needed.
  int32_t length = ucasemap_utf8ToUpper(map.get(), upper.data(), static_cast<int32_t>(upper.size()), text.data(),
                                        static_cast<int32_t>(text.size()), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    // ICU functions do nothing when status already holds an error, so it must be reset before the
    // second call.
    status = U_ZERO_ERROR;
    upper.resize(length);
    length =
        ucasemap_utf8ToUpper(map.get(), upper.data(), length, text.data(), static_cast<int32_t>(text.size()), &status);
  }
  if (U_FAILURE(status)) return std::string(text);
  // Cuts off the unused zero bytes of the first guess.
  upper.resize(length);
  return upper;
}
