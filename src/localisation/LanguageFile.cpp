/*
 * Turns the text of a language file into table entries in one pass, line by line. A line that
 * cannot be split is reported through onBadLine and parsing goes on with the next.
 */
#include "localisation/LanguageFile.h"

#include <algorithm>

namespace {

bool IsBlank(std::string_view line) {
  // The range from tab to carriage return covers codes 9 to 13, so a line holding just "\r" is
  // blank. An empty line is blank too, as all_of is true for an empty range.
  return std::all_of(line.begin(), line.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// "\n" written as two characters becomes a line feed.
std::string WithLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void ParseLine(std::string_view line, TextTable& table,
               const std::function<void(const std::string&, const std::string&)>& onBadLine) {
  const size_t bar = line.find('|');
  if (bar == std::string_view::npos) {
    if (onBadLine) onBadLine(std::string(line), "the line has no '|' between text id and text");
    return;
  }
  const std::string_view rest = line.substr(bar + 1);
  // Without a second '|' find gives npos and substr takes the whole rest: "A|B" and "A|B|C" both
  // give the text "B".
  const std::string_view text = rest.substr(0, rest.find('|'));
  table.try_emplace(std::string(line.substr(0, bar)), WithLineBreaks(text));
}

}  // namespace

void ParseLanguageFile(std::string_view text, TextTable& table,
                       const std::function<void(const std::string& id, const std::string& message)>& onBadLine) {
  constexpr std::string_view BOM = "\xEF\xBB\xBF";
  if (text.starts_with(BOM)) text.remove_prefix(BOM.size());
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (!IsBlank(line)) ParseLine(line, table, onBadLine);
    // The last line may lack a line feed. Without this break, npos + 1 would wrap to 0, nothing
    // would be removed and the loop would not end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}
