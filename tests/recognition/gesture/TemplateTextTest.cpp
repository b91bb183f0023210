/*
 * Checks the text form of gesture templates from the bottom up: single numbers, then one template
 * line written and parsed back, then whole texts loaded into a recognizer. Most of the recognizer
 * tests build their input with the real line writer, so they fail if writer and reader stop
 * agreeing. One test changes the process-wide locale, and a scope object puts it back when the
 * test ends.
 */
#include "recognition/gesture/TemplateText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <locale>

#include "TestStrokes.h"
#include "recognition/gesture/DollarRecognizer.h"
#include "recognition/gesture/FloatText.h"

namespace {

using namespace Lumetta;
using gesture_test::Polyline;

TEST(FloatText, ReadsDecimalNumbersAndNothingElse) {
  // Text that is not wholly a plain decimal number gives 0: 1.5x is not cut down to 1.5, and 1e50,
  // too large for a float, does not become infinity. Blanks, tabs and a carriage return around a
  // number are skipped.
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"1.5", 1.5f},      {"-2.25", -2.25f}, {"+3", 3},   {" \t7.5\r", 7.5f}, {"1e-05", 1e-5f},
      {"-1.5E+3", -1500}, {".5", 0.5f},      {"5.", 5},   {"0", 0},           {"", 0},
      {"abc", 0},         {"1.5x", 0},       {"1,5", 0},  {"--1", 0},         {"inf", 0},
      {"-nan", 0},        {"1e50", 0},       {"0x10", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseFloat(c.text), c.value) << '"' << c.text << '"';
}

TEST(FloatText, WritesUpToSevenSignificantDigits) {
  // 123456789 needs more than seven digits before the point, so it switches to an exponent. At the
  // small end 0.0001 stays plain and 0.00001 switches.
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {1.5f, "1.5"},
      {-0.25f, "-0.25"},
      {0.1f, "0.1"},
      {3.14159265f, "3.141593"},
      {1234567.0f, "1234567"},
      {123456789.0f, "1.234568e+08"},
      {0.0001f, "0.0001"},
      {0.00001f, "1e-05"},
      {0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text);
}

// Switches the C and C++ locales to German (decimal comma) for one test,
// building the locale into the build folder when the system lacks it.
class CommaLocale {
 public:
  // A null name only queries the locale. The result is copied into a string because later
  // setlocale calls may overwrite it.
  CommaLocale() : savedC_(std::setlocale(LC_ALL, nullptr)) {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
      const std::string dir = std::string(DG_BINARY_DIR) + "/test-locales";
      std::filesystem::create_directories(dir);
      const std::string command = "localedef -i de_DE -f UTF-8 " + dir + "/de_DE.UTF-8 >/dev/null 2>&1";
      // A locale built by an earlier run is reused, so localedef runs only when its folder is
      // absent.
      if (std::filesystem::exists(dir + "/de_DE.UTF-8") || std::system(command.c_str()) == 0) {
        setenv("LOCPATH", dir.c_str(), 1);
        std::setlocale(LC_ALL, "de_DE.UTF-8");
      }
    }
    // Judged by the decimal point in force, so a failure in any step above leaves active_ false.
    active_ = std::localeconv()->decimal_point == std::string(",");
    if (active_) std::locale::global(std::locale(""));
  }
  ~CommaLocale() {
    // Setting the global C++ locale to classic also sets the C locale, so the saved C locale has
    // to be restored after it.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, savedC_.c_str());
  }
  bool active() const { return active_; }

 private:
  std::string savedC_;
  bool active_ = false;
};

TEST(FloatText, NumbersDoNotFollowTheLocale) {
  CommaLocale german;
  if (!german.active()) GTEST_SKIP() << "no de_DE locale and localedef failed (package 'locales')";
  EXPECT_EQ(ParseFloat("1.5"), 1.5f);
  EXPECT_EQ(FormatFloat(1.5f), "1.5");
  std::string line;
  AppendTemplateLine(line, "O", std::vector<glm::vec2>{{1.5f, -0.25f}});
  // Commas separate coordinates, so a decimal comma would give 1,5,-0,25, which no longer reads as
  // two numbers.
  EXPECT_EQ(line, "O|1.5,-0.25\n");
}

TEST(TemplateText, WritesAndReadsBackALine) {
  const std::vector<glm::vec2> points = {{0, 0}, {1.5f, -2.25f}, {1e-6f, 123456.7f}, {3.14159265f, 2.7182818f}};
  std::string content;
  AppendTemplateLine(content, "CHECK", points);
  // The 30 characters end inside 123456.7; the rest is covered by reading the line back.
  EXPECT_EQ(content.substr(0, 30), "CHECK|0,0;1.5,-2.25;1e-06,1234");
  ASSERT_EQ(content.back(), '\n');
  content.pop_back();
  const TemplateLine line = ParseTemplateLine(content);
  EXPECT_EQ(line.name, "CHECK");
  ASSERT_EQ(line.points.size(), points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    // Seven digits lose at most about 5e-7 of a value, so one millionth is enough. For a
    // coordinate of 0 the tolerance is 0 and the match must be exact.
    EXPECT_NEAR(line.points[i].x, points[i].x, std::abs(points[i].x) * 1e-6f);
    EXPECT_NEAR(line.points[i].y, points[i].y, std::abs(points[i].y) * 1e-6f);
  }
}

TEST(TemplateText, NameIsKeptAsWrittenAndBadNumbersReadAsZero) {
  const TemplateLine line = ParseTemplateLine(" o |x,2; 3 , y ");
  EXPECT_EQ(line.name, " o ");
  EXPECT_EQ(line.points, (std::vector<glm::vec2>{{0, 2}, {3, 0}}));
}

TEST(TemplateText, MalformedLinesThrow) {
  // In turn: no bar, no points, a last point with one coordinate, an empty point after the final
  // semicolon, and a first point with one coordinate.
  for (const char* bad : {"NOBAR", "A|", "A|1,2;3", "A|1,2;", "A|1;2"}) {
    EXPECT_THROW(ParseTemplateLine(bad), TemplateFormatError) << bad;
  }
}

// The returned text already ends in a line feed, so tests can join lines directly.
std::string Line(const std::string& name, const std::vector<glm::vec2>& points) {
  std::string text;
  AppendTemplateLine(text, name, points);
  return text;
}

const std::vector<glm::vec2> CHECK = Polyline({{0, 5}, {3, 0}, {10, 10}});
const std::vector<glm::vec2> ZIGZAG = Polyline({{0, 0}, {2, 4}, {4, 0}, {6, 4}, {8, 0}});

TEST(InitData, OneTemplatePerLineAndNoneForTheFinalLineFeed) {
  DollarRecognizer recognizer;
  // The extra line feeds make two empty lines, which must not count as templates.
  recognizer.InitData(Line("CHECK", CHECK) + "\n\n" + Line("ZIGZAG", ZIGZAG) + Line("CHECK", CHECK));
  ASSERT_EQ(recognizer.Library().size(), 3u);
  EXPECT_EQ(recognizer.Library()[2].ToString(), "CHECK #1");
  EXPECT_EQ(recognizer.Recognize(ZIGZAG).Match->Name, "ZIGZAG");
}

TEST(InitData, EmptyTextAddsNothing) {
  DollarRecognizer recognizer;
  recognizer.InitData("");
  recognizer.InitData("\n\n");
  EXPECT_TRUE(recognizer.Library().empty());
}

TEST(InitData, NamesAreCaseSensitive) {
  DollarRecognizer recognizer;
  recognizer.InitData(Line("o", CHECK) + Line("O", ZIGZAG));
  EXPECT_EQ(recognizer.EnumerateGestures(), (std::vector<std::string>{"o", "O"}));
  EXPECT_EQ(recognizer.Recognize(CHECK).Match->Name, "o");
}

TEST(InitData, OnePointTemplateIsAddedButNeverMatches) {
  DollarRecognizer recognizer;
  recognizer.InitData("DOT|4,5\n");
  ASSERT_EQ(recognizer.Library().size(), 1u);
  // Match is null when no template fits, so callers must test it before reading Name.
  EXPECT_EQ(recognizer.Recognize(CHECK).Match, nullptr);
}

TEST(InitData, FailingLineStopsAndKeepsTheTemplatesBefore) {
  // The bad line sits between two good ones: CHECK is already added when it throws, and ZIGZAG is
  // not reached.
  for (const std::string bad : {"BROKEN\n", "BAD|1,2;3\n"}) {
    DollarRecognizer recognizer;
    EXPECT_THROW(recognizer.InitData(Line("CHECK", CHECK) + bad + Line("ZIGZAG", ZIGZAG)), TemplateFormatError);
    EXPECT_EQ(recognizer.EnumerateGestures(), std::vector<std::string>{"CHECK"}) << bad;
  }
}

}  // namespace
