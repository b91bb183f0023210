#pragma once
// The game's language code for a device locale.
#include <string>

// "ar..." -> "AR"; "zh..." (Simplified or Traditional) -> "ZH"; French,
// German, Japanese, Korean, Portuguese, Russian, Spanish, Vietnamese -> "FR",
// "DE", "JA", "KO", "PT", "RU", "ES", "VI"; every other language -> "EN".
// `locale` is a BCP 47 tag ("zh-Hant-TW", "pt-BR") or a POSIX name
// ("pt_BR.UTF-8"); only its language part counts, in any case.
std::string LanguageCodeForLocale(const std::string& locale);
