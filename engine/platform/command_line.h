#pragma once
// Splitting a console line into words.
#include <string>
#include <vector>

namespace engine {

// The words of `line`: runs of non-blank characters; a part in double or
// single quotes is one word with the quotes removed and its blanks kept
// ("goto \"Level 3\" 4" -> goto, Level 3, 4). An unclosed quote runs to the
// end of the line. Quotes inside a word join the parts (a"b c" -> ab c).
std::vector<std::string> SplitCommandLine(const std::string& line);

}  // namespace engine
