#pragma once
// A tracking client initialised for the fixture's server, on a device whose
// identity is known.
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "services/identity/DeviceInfo.h"
#include "services/tracking/TrackingManager.h"
#include "tests/services_support/services_fixture.h"

namespace services_test {

class TrackingTest : public ServicesTest {
 protected:
  // The client with build settings; sending is allowed when `withLmuid`.
  Lumetta::SDK::TrackingManager& Tracker(bool withLmuid = true) {
    Lumetta::SDK::DeviceInfo::Instance().Init();
    auto& tracker = *Lumetta::SDK::TrackingManager::Instance();
    tracker.Initialize(gameInfo_);
    if (withLmuid) tracker.SetLMUID(Lumetta::SDK::DeviceInfo::Instance().LMUID());
    return tracker;
  }
  // Sends events named `prefix` + i, each with its name as value (after Tracker).
  static void SendNumbered(const std::string& prefix, int count) {
    auto& tracker = *Lumetta::SDK::TrackingManager::Instance();
    for (int i = 0; i < count; ++i) tracker.SendEvent(prefix + std::to_string(i), prefix + std::to_string(i));
  }
  // Runs frames until both queues are empty and nothing is being sent.
  bool RunUntilIdle() {
    auto& t = *Lumetta::SDK::TrackingManager::Instance();
    return RunUntil([&] {
      return t.GetQueue().empty() && t.XPromoQueue().empty() && !t.IsSendingEvent() && !t.IsSendingXPromoEvent();
    });
  }
  // The values of the stored rows of `table`, oldest first.
  std::vector<std::string> StoredValues(const std::string& table = "events") const {
    std::vector<std::string> values;
    for (const auto& row : server_.Rows(table)) values.push_back(row["value"].get<std::string>());
    return values;
  }
  static size_t InFlightRequests() { return engine::HttpClient::Current().ActiveCount(); }
};

}  // namespace services_test
