// libFuzzer target for language files ("Localizations/{code}.txt"): every
// line is taken or reported, and reading the same text again into the
// table changes nothing (the first line of an id wins).
#include <cstdlib>
#include <string>

#include "localisation/LanguageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TextTable table;
  size_t badLines = 0;
  ParseLanguageFile(text, table, [&](const std::string&, const std::string&) { ++badLines; });
  const TextTable first = table;
  ParseLanguageFile(text, table, [](const std::string&, const std::string&) {});
  if (table != first) std::abort();
  if (table.size() + badLines > size + 1) std::abort();
  return 0;
}
