/*
 * Checks how a store build number is compared with the running one, and when the checker asks the
 * server again. Each check is started and then driven by frames until it is no longer in progress.
 * Rows counted on the server show whether a request was really made or an earlier answer was
 * reused.
 */
#include "services/config/NewVersionChecker.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/platform/device.h"
#include "tests/services_support/services_fixture.h"

namespace {

using Lumetta::SDK::NewVersionChecker;

// An empty optional means the numbers could not be compared, which is different from false, not
// newer. Text, a dotted version and a value as large as 99999999999 give no answer, while -1 is a
// valid number and simply lower than 0.
TEST(NewBuildRule, ComparesNumbersOnly) {
  const struct {
    const char* store;
    const char* current;
    std::optional<bool> newer;
  } cases[] = {{"120", "119", true},
               {"119", "119", false},
               {"118", "119", false},
               {"abc", "119", std::nullopt},
               {"", "119", std::nullopt},
               {"120", "1.2", std::nullopt},
               {"99999999999", "1", std::nullopt},
               {"-1", "0", false}};
  for (const auto& c : cases) EXPECT_EQ(NewVersionChecker::IsNewerBuild(c.store, c.current), c.newer) << c.store;
}

class NewVersionCheckerTest : public services_test::ServicesTest {
 protected:
  // Creates the checker on first use and afterwards returns the existing instance, so repeated
  // checks in a test share what it remembers.
  NewVersionChecker& Checker() {
    if (!NewVersionChecker::Instance()) engine::GameObject::Create("Checker")->AddComponent<NewVersionChecker>();
    return *NewVersionChecker::Instance();
  }
  // True means that the check finished in time, not that it succeeded or found a newer build.
  bool Check() {
    Checker().StartCheckingNewVersion(gameInfo_);
    return RunUntil([&] { return !Checker().IsChecking(); });
  }
};

TEST_F(NewVersionCheckerTest, StoreBuildAgainstThisBuild) {
  const struct {
    const char* latestBuild;
    bool hasNewBuild;
    bool checksAgain;  // the answer settled nothing
  } cases[] = {{"120", true, false}, {"119", false, false}, {"not a number", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.latestBuild);
    Restart();
    server_.SetAnswers({{"latestBuild", c.latestBuild}});
    // Rows are compared with a count taken beforehand, so those from earlier cases do not matter.
    const size_t before = server_.Count("build_checks");
    ASSERT_TRUE(Check());
    EXPECT_EQ(Checker().HasNewVersionOnStore(), c.hasNewBuild);
    // The second check shows whether the first was settled: 120 and 119 are remembered and leave
    // one row, while unreadable text is asked for again and leaves two.
    ASSERT_TRUE(Check());
    EXPECT_EQ(server_.Count("build_checks") - before, c.checksAgain ? 2u : 1u);
  }
}

TEST_F(NewVersionCheckerTest, FailedCheckIsTriedAgainAndResetForgetsTheBuild) {
  server_.SetAnswers({{"latestBuild", "121"}});
  server_.SetFault("rc/build", "status=500,first=1");
  // The fault hits only the first request. The check still ends normally, just without a result.
  ASSERT_TRUE(Check());
  EXPECT_FALSE(Checker().HasNewVersionOnStore());
  EXPECT_TRUE(log_.Contains("[Lumetta]Error: HTTP 500"));
  ASSERT_TRUE(Check());
  EXPECT_TRUE(Checker().HasNewVersionOnStore());
  Checker().ResetChecker();
  EXPECT_FALSE(Checker().HasNewVersionOnStore());

  const auto rows = server_.Rows("build_checks");
  // Two requests were sent, but the failed one left no row.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["bundleId"], engine::Device().packageId);
  EXPECT_EQ(rows[0]["platform"], "android");
}

TEST_F(NewVersionCheckerTest, OneCheckAtATime) {
  // The delay keeps the first check in progress while the second start is called, which must then
  // be ignored.
  server_.SetFault("rc/build", "delay=200,first=1");
  Checker().StartCheckingNewVersion(gameInfo_);
  Checker().StartCheckingNewVersion(gameInfo_);
  ASSERT_TRUE(RunUntil([&] { return !Checker().IsChecking(); }));
  EXPECT_EQ(server_.Count("requests", "path=rc/build"), 1u);
}

}  // namespace
