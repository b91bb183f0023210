/*
 * Checks how a log line is built, which levels are written, and how the log file is placed and
 * capped. The Logger is static, so the fixture gives each test a fresh data folder, records
 * written lines through a listener, and resets the global settings afterwards. Tests log through
 * the level methods and then compare the recorded lines with the file on disk. The two rotation
 * tests watch the file sizes to see when the current file is moved aside.
 */
#include "services/util/Logger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/object.h"
#include "tests/appcore_support/temp_data_dir.h"

namespace {

using Lumetta::Utilities::LogChannel;
using Lumetta::Utilities::Logger;

struct CapturedLine {
  LogChannel channel;
  std::string line;
  const engine::Object* context;
};

class LoggerTest : public ::testing::Test {
 protected:
  LoggerTest() {
    Logger::SetEchoToConsole(false);
    listener = Logger::LineWritten().Add([this](LogChannel c, const std::string& l, const engine::Object* o) {
      lines.push_back({c, l, o});
    });
  }
  // The listener captures this, so it has to go before the fixture does. The LMUID source is
  // cleared because it would otherwise put an id into the lines of later tests.
  ~LoggerTest() override {
    Logger::LineWritten().Remove(listener);
    Logger::SetLmuidSource({});
    Logger::SetEchoToConsole(true);
  }
  // Gives an empty string when the file does not exist.
  std::string LogFile() const {
    std::ifstream in(dir.path() / Logger::LOG_FILE_NAME);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  appcore_test::TempDataDir dir;
  std::vector<CapturedLine> lines;
  uint64_t listener;
};

TEST_F(LoggerTest, LineIsTagThenLmuidInBracketsThenMessage) {
  const std::string lmuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
  // An empty id drops its brackets altogether instead of leaving "[]". No space is added anywhere,
  // so the blank in " spaced" comes from the message.
  const struct {
    std::string lmuid, tag, message, line;
  } cases[] = {
      {"", Logger::TAG, "Init done", "[Lumetta]Init done"},
      {"", "[DeviceInfo]", "", "[DeviceInfo]"},
      {lmuid, Logger::TAG, "Init done", "[Lumetta][" + lmuid + "]Init done"},
      {lmuid, "[Max Mediation]", " spaced", "[Max Mediation][" + lmuid + "] spaced"},
  };
  for (const auto& c : cases) {
    // The id is copied into the lambda, so the source kept by the Logger does not refer to the
    // loop variable.
    Logger::SetLmuidSource([id = c.lmuid] { return id; });
    EXPECT_EQ(Logger::FormatLine(c.message, c.tag), c.line);
  }
  Logger::SetLmuidSource({});
  EXPECT_EQ(Logger::FormatLine("x", Logger::TAG), "[Lumetta]x");
}

TEST_F(LoggerTest, LevelsRouteToThePlainAndErrorLogs) {
  Logger::Info("info");
  Logger::Warning("warning");
  Logger::Important("important", "[Boot]");
  Logger::Error("error");
  // Four calls give two lines: Info and Warning reach neither the listener nor the file here.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].channel, LogChannel::Plain);
  EXPECT_EQ(lines[0].line, "[Boot]important");
  EXPECT_EQ(lines[1].channel, LogChannel::Error);
  EXPECT_EQ(lines[1].line, "[Lumetta]error");
  // Both channels share one file, in the order of the calls.
  EXPECT_EQ(LogFile(), "[Boot]important\n[Lumetta]error\n");
}

TEST_F(LoggerTest, ContextObjectTravelsWithTheLine) {
  struct Probe : engine::Object {
  } probe;
  Logger::Error("with context", Logger::TAG, &probe);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].context, static_cast<const engine::Object*>(&probe));
}

TEST_F(LoggerTest, LogFileFollowsTheDataFolder) {
  Logger::Important("first folder");
  {
    // Creating this folder makes it the current data folder, and leaving the scope removes it
    // again. The Logger must therefore look up its path for the line and not keep the first one.
    appcore_test::TempDataDir other;
    Logger::Important("second folder");
    std::ifstream in(other.path() / Logger::LOG_FILE_NAME);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "[Lumetta]second folder\n");
  }
  EXPECT_EQ(LogFile(), "[Lumetta]first folder\n");
}

TEST_F(LoggerTest, TheLogFileIsCappedAndOneOlderFileIsKept) {
  namespace fs = std::filesystem;
  const fs::path current = dir.path() / Logger::LOG_FILE_NAME, old = dir.path() / Logger::OLD_LOG_FILE_NAME;
  // Lines of 1000 bytes in the file: "[Lumetta]", a six-digit number, filler, the newline.
  const std::string filler(1000 - 9 - 6 - 1, 'y');
  // Starting at 100000 keeps the number at six digits, on which the fixed line length depends.
  auto number = [](int i) { return std::to_string(100000 + i); };
  // Enough for two and a half full files, so the log rotates twice and the second time has to
  // replace an existing old file. With a cap of 1,000,000 bytes this would be 1000 * 5 / 2 = 2500
  // lines. The name hides the fixture's vector of captured lines.
  const int lines = static_cast<int>(Logger::MAX_LOG_FILE_BYTES / 1000) * 5 / 2;
  int firstOfCurrent = 0;
  for (int i = 0; i < lines; ++i) {
    const uintmax_t before = fs::exists(current) ? fs::file_size(current) : 0;
    Logger::Important(number(i) + filler);
    // The current file shrinks just when it was moved aside and restarted, so this ends up as the
    // first line after the latest rotation. A missing file counts as 0 and is not taken for one.
    if (fs::file_size(current) < before) firstOfCurrent = i;
    ASSERT_LE(fs::file_size(current), static_cast<uintmax_t>(Logger::MAX_LOG_FILE_BYTES)) << "line " << i;
  }
  ASSERT_TRUE(fs::exists(old));
  EXPECT_GT(firstOfCurrent, 0);
  EXPECT_LE(fs::file_size(old), static_cast<uintmax_t>(Logger::MAX_LOG_FILE_BYTES));
  // The file may stop short of the cap by less than one line, since a further 1000 bytes would
  // still have fitted otherwise.
  EXPECT_GT(fs::file_size(old), static_cast<uintmax_t>(Logger::MAX_LOG_FILE_BYTES) - 1000) << "filled to the cap";
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2) << "no third file";
  // Nothing lost at the seam: the old file ends with the line just before the current file's first.
  std::ifstream oldIn(old);
  std::string line, lastOld;
  while (std::getline(oldIn, line)) lastOld = line;
  EXPECT_EQ(lastOld, "[Lumetta]" + number(firstOfCurrent - 1) + filler);
  // rfind with position 0 tests whether the file starts with this text.
  EXPECT_EQ(LogFile().rfind("[Lumetta]" + number(firstOfCurrent), 0), 0u);
}

TEST_F(LoggerTest, AFileLeftFullByAnEarlierRunIsMovedAsideOnTheFirstLine) {
  namespace fs = std::filesystem;
  // Created after the fixture's folder, so it is the one the Logger now writes to.
  appcore_test::TempDataDir earlier;
  // Written past the Logger, so the size has to be found on disk. The file holds MAX - 5 + 1 = MAX
  // - 4 bytes; the new line needs 9 + 9 + 1 = 19 more and would exceed the cap by 15.
  std::ofstream(earlier.path() / Logger::LOG_FILE_NAME) << std::string(Logger::MAX_LOG_FILE_BYTES - 5, 'x') << '\n';
  Logger::Important("a new run");
  EXPECT_EQ(fs::file_size(earlier.path() / Logger::OLD_LOG_FILE_NAME),
            static_cast<uintmax_t>(Logger::MAX_LOG_FILE_BYTES - 4));
  std::ifstream in(earlier.path() / Logger::LOG_FILE_NAME);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[Lumetta]a new run\n");
}

}  // namespace
