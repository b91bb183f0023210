/*
 * Checks the splitter that turns a typed line into words, then a live console component driven by
 * the text passed to its Execute. The fixture registers two commands whose handlers record the
 * arguments they get, so a test can tell a run from a refusal both by the return value and by the
 * record. What a user would see is checked through the console's log lines and the events it
 * raises.
 */
#include "engine/platform/console.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/command_line.h"

namespace {

// Quotes group characters but do not end a word: a"b c"d is the one word ab cd, and 'it''s' gives
// its because the two quoted pieces touch. An empty pair of quotes still yields a word, while
// blank input yields none. A quote left open runs to the end of the line.
TEST(SplitCommandLine, WordsAndQuotes) {
  const struct {
    std::string line;
    std::vector<std::string> words;
  } cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"next", {"next"}},
      {"  goto   Level_3  4 ", {"goto", "Level_3", "4"}},
      {"goto \"Level 3\" 4", {"goto", "Level 3", "4"}},
      {"say 'it''s' \"\"", {"say", "its", ""}},
      {"say \"it's\"", {"say", "it's"}},
      {"a\"b c\"d e", {"ab cd", "e"}},
      {"open \"unclosed words", {"open", "unclosed words"}},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::SplitCommandLine(c.line), c.words) << c.line;
}

class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest() {
    console = engine::GameObject::Create("Terminal")->AddComponent<engine::Console>();
    // The two numbers after the handler are the fewest and the most arguments accepted.
    console->RegisterCommand(
        "goto", [this](const engine::ConsoleArgs& a) { calls.push_back(a); }, 1, 2, "Go to level");
    // An upper limit of -1 means no limit; help prints it as "0-any".
    console->RegisterCommand(
        "echo", [this](const engine::ConsoleArgs& a) { calls.push_back(a); }, 0, -1, "Echo");
  }
  // Members are built before the constructor body runs, so the engine exists when the body creates
  // the game object.
  engine::Engine engine;
  engine::Console* console;
  std::vector<engine::ConsoleArgs> calls;
};

TEST_F(ConsoleTest, ArgumentCountsAreEnforced) {
  const struct {
    std::string line;
    bool runs;
  } cases[] = {
      {"goto", false}, {"goto A", true},           {"goto A 3", true}, {"goto A 3 x", false}, {"goto \"A 3 x\"", true},
      {"echo", true},  {"echo a b c d e f", true}, {"nosuch", false},  {"", false},
  };
  for (const auto& c : cases) {
    // Emptied for each case, so the count below is 0 or 1 for this line alone.
    calls.clear();
    EXPECT_EQ(console->Execute(c.line), c.runs) << c.line;
    EXPECT_EQ(calls.size(), c.runs ? 1u : 0u) << c.line;
  }
}

TEST_F(ConsoleTest, LogShowsTheLineAndWhyItWasRefused) {
  console->Execute("goto A 3 x");
  ASSERT_EQ(console->lines().size(), 2u);
  EXPECT_EQ(console->lines()[0], "> goto A 3 x");
  EXPECT_EQ(console->lines()[1], "Wrong number of arguments (3) for goto (1-2 args): Go to level");
  console->Execute("nosuch 1");
  EXPECT_EQ(console->lines().back(), "Unknown command \"nosuch\"; type help for the list");
}

TEST_F(ConsoleTest, HelpListsEveryCommandWithItsText) {
  console->Execute("help");
  // Skips the echoed "> help" line. The rest is in name order and includes clear and help, which
  // the fixture did not register.
  std::vector<std::string> shown(console->lines().begin() + 1, console->lines().end());
  EXPECT_EQ(shown,
            (std::vector<std::string>{"clear (0-0 args): Clear the log", "echo (0-any args): Echo",
                                      "goto (1-2 args): Go to level", "help (0-1 args): List commands, or show one"}));
  console->Execute("help goto");
  EXPECT_EQ(console->lines().back(), "goto (1-2 args): Go to level");
}

TEST_F(ConsoleTest, LogKeepsTheLatestLinesAndAnnouncesThem) {
  int announced = 0;
  console->LineAdded.Add([&](const std::string&) { ++announced; });
  for (size_t i = 0; i < engine::Console::MAX_LOG_LINES + 10; ++i) console->Log("line " + std::to_string(i));
  EXPECT_EQ(console->lines().size(), engine::Console::MAX_LOG_LINES);
  EXPECT_EQ(console->lines().front(), "line 10");
  EXPECT_EQ(announced, static_cast<int>(engine::Console::MAX_LOG_LINES + 10));
  console->Execute("clear");
  EXPECT_TRUE(console->lines().empty());
}

TEST_F(ConsoleTest, OpensSmallAndCloses) {
  std::vector<engine::ConsoleState> changes;
  console->StateChanged.Add([&](engine::ConsoleState s) { changes.push_back(s); });
  EXPECT_FALSE(console->IsOpen());
  console->Open();
  // Opening an open console raises no event, so three calls give two changes.
  console->Open();
  console->Close();
  EXPECT_EQ(changes,
            (std::vector<engine::ConsoleState>{engine::ConsoleState::OpenSmall, engine::ConsoleState::Closed}));
}

}  // namespace
