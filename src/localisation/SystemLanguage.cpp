/*
 * Cuts a locale down to its language part, lower-cases it and looks it up in a fixed table:
 * "pt_BR.UTF-8" becomes "pt", then "PT".
 */
#include "localisation/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <utility>

std::string LanguageCodeForLocale(const std::string& locale) {
  // Without a separator find_first_of gives npos and the whole string is kept. An empty locale
  // matches no tag and ends as "EN".
  std::string language = locale.substr(0, locale.find_first_of("-_.@"));
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  static constexpr std::array<std::pair<const char*, const char*>, 10> CODES = {{
      {"ar", "AR"},
      {"zh", "ZH"},
      {"fr", "FR"},
      {"de", "DE"},
      {"ja", "JA"},
      {"ko", "KO"},
      {"pt", "PT"},
      {"ru", "RU"},
      {"es", "ES"},
      {"vi", "VI"},
  }};
  for (const auto& [tag, code] : CODES)
    if (language == tag) return code;
  return "EN";
}
