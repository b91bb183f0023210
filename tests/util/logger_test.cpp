/*
 * Checks how log lines are composed, which levels produce one, and where they end up. The logger
 * is static, so the fixture listens to its line event, turns the console echo off and points the
 * data folder at a temporary one, then puts the shared state back. Tests compare the captured
 * lines or the text of the log file.
 */
#include "services/util/Logger.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/object.h"
#include "tests/appcore_support/temp_data_dir.h"

namespace {

using Lumetta::Utilities::LogChannel;
using Lumetta::Utilities::Logger;

// The context is a borrowed pointer, good for comparing only while the logged object lives.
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
  // The listener captures this and must go before the members do; the id source and echo would
  // otherwise carry over into later tests.
  ~LoggerTest() override {
    Logger::LineWritten().Remove(listener);
    Logger::SetLmuidSource({});
    Logger::SetEchoToConsole(true);
  }
  // Reads the whole file; one that can't be opened gives an empty string.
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
  const struct {
    std::string lmuid, tag, message, line;
  } cases[] = {
      {"", Logger::TAG, "Init done", "[Lumetta]Init done"},
      {"", "[DeviceInfo]", "", "[DeviceInfo]"},
      {lmuid, Logger::TAG, "Init done", "[Lumetta][" + lmuid + "]Init done"},
      {lmuid, "[Max Mediation]", " spaced", "[Max Mediation][" + lmuid + "] spaced"},
  };
  for (const auto& c : cases) {
    // An empty id drops its brackets too: "[DeviceInfo]" with an empty message stays just that. No
    // separator is added, so the space in " spaced" comes from the message.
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
  // Four calls give two lines: Info and Warning reach neither the event nor the file.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].channel, LogChannel::Plain);
  EXPECT_EQ(lines[0].line, "[Boot]important");
  EXPECT_EQ(lines[1].channel, LogChannel::Error);
  EXPECT_EQ(lines[1].line, "[Lumetta]error");
  EXPECT_EQ(LogFile(), "[Boot]important\n[Lumetta]error\n");
}

TEST_F(LoggerTest, ContextObjectTravelsWithTheLine) {
  struct Probe : engine::Object {} probe;
  Logger::Error("with context", Logger::TAG, &probe);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].context, static_cast<const engine::Object*>(&probe));
}

TEST_F(LoggerTest, LogFileFollowsTheDataFolder) {
  Logger::Important("first folder");
  {
    // While this second folder object lives, it is the data folder. The file must be looked up for
    // each write, since one kept open would put the second line in the first folder.
    appcore_test::TempDataDir other;
    Logger::Important("second folder");
    std::ifstream in(other.path() / Logger::LOG_FILE_NAME);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "[Lumetta]second folder\n");
  }
  EXPECT_EQ(LogFile(), "[Lumetta]first folder\n");
}

}  // namespace
