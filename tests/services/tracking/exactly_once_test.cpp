// A run with faults injected on every upload path, a dropped batch, an
// offline spell that overfills the queue and a killed app: the server ends
// up with every event the client created exactly once, except those the
// client drops by design (a batch answered 204, the oldest events beyond
// the 3000 limit, the killed app's cross-promotion queue).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/engine.h"
#include "engine/platform/device.h"
#include "tests/services/tracking/tracking_fixture.h"

namespace {

using services_test::TrackingTest;

class ExactlyOnceTest : public TrackingTest {
 protected:
  // Sends one numbered event and remembers it.
  void Main(const std::string& name) {
    Lumetta::SDK::TrackingManager::Instance()->SendEvent(name, name);
    expectedMain.push_back(name);
  }
  void CrossPromo(const std::string& name) {
    Lumetta::SDK::TrackingManager::Instance()->SendCrossPromoEvent("impression_cross_promo", name);
    expectedXPromo.push_back(name);
  }
  // Every stored value of `table` with how often it was stored.
  std::map<std::string, int> Stored(const std::string& table) const {
    std::map<std::string, int> counts;
    for (const std::string& value : StoredValues(table)) ++counts[value];
    return counts;
  }
  static std::map<std::string, int> Once(const std::vector<std::string>& values) {
    std::map<std::string, int> counts;
    for (const std::string& value : values) counts[value] = 1;
    return counts;
  }

  std::vector<std::string> expectedMain, expectedXPromo;
};

TEST_F(ExactlyOnceTest, EveryCreatedEventIsStoredOnceExceptTheDroppedOnes) {
  Tracker();
  server_.SetFault("tracking/events", "status=503,first=3");
  server_.SetFault("tracking/xpromo", "close,first=2");
  for (int i = 0; i < 12; ++i) {
    Main("m" + std::to_string(i));
    if (i % 3 == 0) CrossPromo("x" + std::to_string(i));
    RunSeconds(0.4);
  }
  server_.SetFault("tracking/events", "close,first=2");
  for (int i = 12; i < 19; ++i) Main("m" + std::to_string(i));
  ASSERT_TRUE(RunUntilIdle());

  // Dropped by design: the one batch answered 204.
  server_.SetFault("tracking/events", "status=204,first=1");
  for (int i = 0; i < 5; ++i) Lumetta::SDK::TrackingManager::Instance()->SendEvent("d" + std::to_string(i), "d");
  ASSERT_TRUE(RunUntilIdle());

  // Offline long enough to overfill the queue: the 4 oldest go. Then the
  // app is paused and killed: the main queue survives in "tracking.bin",
  // the cross-promotion queue is lost by design.
  engine::Device().internetReachable = false;
  const int overfill = 4;
  for (int i = 0; i < static_cast<int>(Lumetta::SDK::TrackingManager::MAX_QUEUE) + overfill; ++i)
    Main("k" + std::to_string(i));
  expectedMain.erase(expectedMain.end() - Lumetta::SDK::TrackingManager::MAX_QUEUE - overfill,
                     expectedMain.end() - Lumetta::SDK::TrackingManager::MAX_QUEUE);
  for (int i = 0; i < 3; ++i)
    Lumetta::SDK::TrackingManager::Instance()->SendCrossPromoEvent("impression_cross_promo", "lost");
  RunSeconds(11);
  engine::Engine::Current().SendApplicationPause(true);
  Restart();

  engine::Device().internetReachable = true;
  server_.SetFault("tracking/events", "status=500,first=1");
  Tracker();
  Main("after_restart");
  CrossPromo("x_after_restart");
  ASSERT_TRUE(RunUntilIdle());

  EXPECT_EQ(Stored("events"), Once(expectedMain));
  EXPECT_EQ(Stored("xpromo_events"), Once(expectedXPromo));
  EXPECT_EQ(server_.Count("events", "value=d"), 0u);
  for (int i = 0; i < overfill; ++i) EXPECT_EQ(server_.Count("events", "value=k" + std::to_string(i)), 0u);
  EXPECT_EQ(server_.Count("xpromo_events", "value=lost"), 0u);

  std::set<std::string> eIds;
  for (const auto& row : server_.Rows("events")) eIds.insert(row["eId"].get<std::string>());
  EXPECT_EQ(eIds.size(), expectedMain.size()) << "every stored event has its own eId";
}

}  // namespace
