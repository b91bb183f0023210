/*
 * Fixes the line format that ParseLanguageFile accepts: an id, a bar and a text on each line.
 * Parse collects both the table and the reported lines, so a test can check what was kept as well
 * as what was complained about.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "localisation/LanguageFile.h"

namespace {

struct Parsed {
  TextTable table;
  std::vector<std::pair<std::string, std::string>> badLines;
};

Parsed Parse(std::string_view text) {
  Parsed parsed;
  ParseLanguageFile(text, parsed.table, [&](const std::string& id, const std::string& message) {
    parsed.badLines.emplace_back(id, message);
  });
  return parsed;
}

TEST(LanguageFile, LinesFollowTheFormatRules) {
  // In these literals "\\n" is a backslash and an n in the file, while "\n" is a real line feed. A
  // doubled backslash is no escape: in the path row the first one stays and the second joins the n
  // to make a line break. The byte order mark is a separate literal because the A after it would
  // be read as another hex digit.
  const struct {
    const char* name;
    std::string_view text;
    TextTable expected;
  } cases[] = {
      {"escaped line break, extra pieces dropped", "HELLO|Hi\\nthere|x\n", {{"HELLO", "Hi\nthere"}}},
      {"first line of an id wins", "A|first\nA|second\n", {{"A", "first"}}},
      {"blank and white-space lines are skipped", "\n   \n\t\nA|1\n \t \nB|2", {{"A", "1"}, {"B", "2"}}},
      {"no final line feed", "A|1\nB|2", {{"A", "1"}, {"B", "2"}}},
      {"empty text", "END_X|\n", {{"END_X", ""}}},
      {"spaces are kept", " A | spaced \n", {{" A ", " spaced "}}},
      {"a carriage return stays in the text", "A|1\r\n", {{"A", "1\r"}}},
      {"a backslash not before n stays", "A|c:\\path\\\\n\\", {{"A", "c:\\path\\\n\\"}}},
      {"byte order mark dropped",
       "\xEF\xBB\xBF"
       "A|1\n",
       {{"A", "1"}}},
      {"UTF-8 text", "UI_SETTINGS|الإعدادات\nUI_MUSIC|音楽\n", {{"UI_SETTINGS", "الإعدادات"}, {"UI_MUSIC", "音楽"}}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    const Parsed parsed = Parse(c.text);
    EXPECT_EQ(parsed.table, c.expected) << c.name;
    EXPECT_TRUE(parsed.badLines.empty()) << c.name;
  }
}

TEST(LanguageFile, ALineWithoutABarIsAnErrorForThatLineOnly) {
  const Parsed parsed = Parse("A|1\nBROKEN LINE\nB|2\n");
  EXPECT_EQ(parsed.table, (TextTable{{"A", "1"}, {"B", "2"}}));
  ASSERT_EQ(parsed.badLines.size(), 1u);
  // With no bar to end the id, the whole line is reported as the id.
  EXPECT_EQ(parsed.badLines[0].first, "BROKEN LINE");
  EXPECT_FALSE(parsed.badLines[0].second.empty());
}

// The first text wins across calls too, so a file parsed later only fills gaps. Both lines here
// have a bar, so the null handler has nothing to report.
TEST(LanguageFile, IdsAlreadyInTheTableKeepTheirText) {
  TextTable table{{"A", "old"}};
  ParseLanguageFile("A|new\nB|2\n", table, nullptr);
  EXPECT_EQ(table, (TextTable{{"A", "old"}, {"B", "2"}}));
}

}  // namespace
