#pragma once
// The services fixture with the SDK stand-ins reset to exact settings:
// every load answers after 1 second and fills, the SDK initialises on the
// next frame, full-screen ads run 5 seconds and close themselves.
#include <string>
#include <vector>

#include "ads/MaxMediation.h"
#include "engine/core/game_object.h"
#include "engine/sdk/ad_mediation.h"
#include "engine/sdk/audio_ads.h"
#include "engine/sdk/push_messaging.h"
#include "services/tracking/TrackingManager.h"
#include "tests/services_support/services_fixture.h"

namespace ads_test {

inline engine::AdMediationSettings ExactSettings() {
  engine::AdMediationSettings s;
  s.initDelay = 0;
  for (engine::AdFormat f : {engine::AdFormat::Banner, engine::AdFormat::Interstitial, engine::AdFormat::Rewarded}) {
    engine::AdFormatSettings& fs = s.Of(f);
    fs.fillRate = 1;
    fs.minLatency = fs.maxLatency = 1;
    fs.minRevenue = fs.maxRevenue = 0.01;
    fs.duration = 5;
    fs.refreshSeconds = 1000;
  }
  return s;
}

class AdsTest : public services_test::ServicesTest {
 protected:
  AdsTest() {
    engine::AdMediation::Reset(ExactSettings());
    Lumetta::SDK::TrackingManager::Instance()->Initialize(gameInfo_);
  }

  engine::AdMediation& Sdk() { return engine::AdMediation::Get(); }

  // A mediation component, initialised, with its formats set up.
  MaxMediation& Mediation(const Lumetta::SDK::AdsFrequencyDef& frequency = {}) {
    auto* m = engine::GameObject::Create("MaxMediation")->AddComponent<MaxMediation>();
    m->SetAdsFrequency(frequency);
    m->Initialize("test-sdk-key");
    RunSeconds(0.05);
    EXPECT_TRUE(m->IsInitialized());
    return *m;
  }

  // Queued tracking events named `name` (nothing is sent without an LMUID).
  static std::vector<Lumetta::SDK::TrackingEvent> Events(const std::string& name) {
    std::vector<Lumetta::SDK::TrackingEvent> out;
    for (const auto& e : Lumetta::SDK::TrackingManager::Instance()->GetQueue())
      if (e.eventName == name) out.push_back(e);
    return out;
  }
};

}  // namespace ads_test
