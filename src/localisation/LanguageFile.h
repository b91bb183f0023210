#pragma once
// The language file format ("Localizations/{code}.txt", UTF-8):
// - lines end with a line feed (a carriage return stays part of the line);
// - blank lines and lines of white space only are skipped;
// - every other line is split at each '|': piece 0 is the text id, piece 1
//   the text, further pieces are ignored;
// - in the text, a backslash followed by 'n' becomes a line break;
// - when an id occurs twice, the first line wins;
// - a line without '|' is an error for that line only.
// A UTF-8 byte order mark at the start of the file is dropped.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

using TextTable = std::unordered_map<std::string, std::string>;

// Adds the lines of `text` to `table` (ids already there keep their text).
// `onBadLine(id, message)` is called for each line that has no '|'.
void ParseLanguageFile(std::string_view text, TextTable& table,
                       const std::function<void(const std::string& id, const std::string& message)>& onBadLine);
