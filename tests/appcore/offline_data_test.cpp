/*
 * Checks the typed key-value store: what it keeps, what it returns for a missing key and how it
 * refuses an empty one. The fixture listens to the logger and collects error lines, so a test can
 * tell a silent success from a refused write.
 */
#include "appcore/OfflineData.h"

#include <gtest/gtest.h>

#include "engine/platform/preference_store.h"
#include "services/util/Logger.h"
#include "tests/appcore_support/temp_data_dir.h"

namespace {

using Lumetta::OfflineData;
using Lumetta::Utilities::LogChannel;
using Lumetta::Utilities::Logger;

class OfflineDataTest : public ::testing::Test {
 protected:
  // The logger is shared static state, so the destructor undoes both changes. The listener
  // captures this and must be removed before the fixture is gone.
  OfflineDataTest() {
    Logger::SetEchoToConsole(false);
    listener = Logger::LineWritten().Add([this](LogChannel c, const std::string& l, const engine::Object*) {
      if (c == LogChannel::Error) errors.push_back(l);
    });
  }
  ~OfflineDataTest() override {
    Logger::LineWritten().Remove(listener);
    Logger::SetEchoToConsole(true);
  }
  appcore_test::TempDataDir dir;
  std::vector<std::string> errors;
  uint64_t listener;
};

// The setters refuse an empty key with a log line, not an exception, and name themselves in it.
// Reading an empty key logs nothing special here and gives the caller's default.
TEST_F(OfflineDataTest, EmptyKeyWritesNothingAndLogsOneErrorLine) {
  const struct {
    std::function<void()> write;
    std::string line;
  } cases[] = {
      {[] { OfflineData::SetFloat("", 1); }, "[Lumetta]LumettaOfflineData - SetFloat: Key can't null"},
      {[] { OfflineData::SetInt("", 1); }, "[Lumetta]LumettaOfflineData - SetInt: Key can't null"},
      {[] { OfflineData::SetString("", "v"); }, "[Lumetta]LumettaOfflineData - SetString: Key can't null"},
      {[] { OfflineData::SetBool("", true); }, "[Lumetta]LumettaOfflineData - SetBool: Key can't null"},
  };
  for (const auto& c : cases) {
    errors.clear();
    c.write();
    EXPECT_EQ(errors, std::vector<std::string>{c.line});
    EXPECT_FALSE(OfflineData::ContainsKey(""));
  }
  EXPECT_EQ(OfflineData::GetString("", "d"), "d");
  EXPECT_EQ(OfflineData::GetInt("", 4), 4);
  EXPECT_EQ(OfflineData::GetFloat("", 2.5f), 2.5f);
  EXPECT_TRUE(OfflineData::GetBool("", true));
}

TEST_F(OfflineDataTest, TypedValuesAndBoolsAsOneAndZero) {
  OfflineData::SetFloat("MAX_LTV", 0.0125f);
  OfflineData::SetInt("n", -3);
  OfflineData::SetString("LMUID", "id");
  OfflineData::SetBool("hasShowRate", true);
  OfflineData::SetBool("need_authen", false);
  EXPECT_EQ(OfflineData::GetFloat("MAX_LTV", 0), 0.0125f);
  EXPECT_EQ(OfflineData::GetInt("n", 0), -3);
  EXPECT_EQ(OfflineData::GetString("LMUID", ""), "id");
  // A bool is stored as an integer. The default of -1 is neither 1 nor 0, so a missing key could
  // not pass for a stored value.
  EXPECT_EQ(OfflineData::GetInt("hasShowRate", -1), 1);
  EXPECT_EQ(OfflineData::GetInt("need_authen", -1), 0);
  EXPECT_TRUE(OfflineData::GetBool("hasShowRate", false));
  EXPECT_FALSE(OfflineData::GetBool("need_authen", true));
  OfflineData::ClearKey("LMUID");
  EXPECT_FALSE(OfflineData::ContainsKey("LMUID"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(OfflineDataTest, GetBoolIsTrueOnlyForOne) {
  const struct {
    int stored;
    bool result;
  } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& c : cases) {
    OfflineData::SetInt("flag", c.stored);
    // The default is the opposite of the expected result, so a getter that fell back to it would
    // fail. For a stored 2 the default is true and the answer must be false.
    EXPECT_EQ(OfflineData::GetBool("flag", !c.result), c.result) << c.stored;
  }
  EXPECT_TRUE(OfflineData::GetBool("missing", true));
  EXPECT_FALSE(OfflineData::GetBool("missing", false));
}

// Nothing has been written yet, so the first two values come from the defaults passed in.
TEST_F(OfflineDataTest, FreshInstallDefaults) {
  EXPECT_EQ(OfflineData::GetFloat(Lumetta::OfflineKeys::MAX_LTV, 0), 0);
  EXPECT_EQ(OfflineData::GetString(Lumetta::OfflineKeys::CFGID, Lumetta::OfflineKeys::CFGID_DEFAULT), "localConfig");
  EXPECT_FALSE(OfflineData::ContainsKey(Lumetta::OfflineKeys::INSTALL_TIME));
}

}  // namespace
