#pragma once
// Upper-casing of UTF-8 text in every script (ICU's full case mapping, with
// the language's own rules where it has any).
#include <string>
#include <string_view>

// `text` in capitals; `languageCode` is the game's code ("DE", "VI"). When
// ICU cannot map the text it comes back unchanged.
std::string ToUpperCase(std::string_view text, const std::string& languageCode);
