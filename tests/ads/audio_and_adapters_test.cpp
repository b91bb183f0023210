#include <gtest/gtest.h>

#include "ads/PlayOnManager.h"
#include "engine/platform/device.h"
#include "engine/sdk/install_attribution.h"
#include "services/adapters/FireBaseMgr.h"
#include "services/adapters/LumettaTenjin.h"
#include "services/adapters/TenjinMopubIntegration.h"
#include "services/identity/DeviceInfo.h"
#include "tests/ads/ads_fixture.h"

namespace ads_test {
namespace {

class AudioAdsTest : public AdsTest {
 protected:
  AudioAdsTest() {
    engine::AudioAdsSettings settings;
    settings.initDelay = 0.5f;
    settings.minLatency = settings.maxLatency = 1;
    settings.duration = 10;
    engine::AudioAds::Reset(settings);
  }
  PlayOnManager& PlayOn() {
    auto* p = engine::GameObject::Create("PlayOn")->AddComponent<PlayOnManager>();
    p->YOUR_ANDROID_APP_KEY = "android-key";
    p->IOS_APPSTORE_ID = "123";
    RunSeconds(2);  // Start initialises; the worker-thread callback creates the unit
    EXPECT_TRUE(p->HasAdUnit());
    return *p;
  }
};

// Interstitials closing 20 s apart with the 30-second interval: only the
// first starts an attempt (and shows the available audio ad).
TEST_F(AudioAdsTest, OneAttemptPerInterval) {
  MaxMediation& ads = Mediation({.Interstitial = 0});
  PlayOnManager& playOn = PlayOn();
  RunSeconds(28);  // 30 s since the audio SDK started
  ads.ShowInterstitial([] {});
  RunSeconds(6);
  EXPECT_EQ(Events("showed_OdeeoAds").size(), 1u);
  EXPECT_EQ(Events("impression_OdeeoAds").size(), 1u);
  EXPECT_EQ(Events("impression_OdeeoAds")[0].level, "0");
  RunSeconds(15);  // the audio ad ends and the next one loads
  ads.ShowInterstitial([] {});
  RunSeconds(6);
  EXPECT_FALSE(playOn.IsAttempting());
  EXPECT_EQ(Events("showed_OdeeoAds").size(), 1u);
  EXPECT_EQ(Events("closed_OdeeoAds").size(), 1u);
}

// Without app keys nothing initialises; an attempt polls 2 s and gives up,
// and the interval restarts anyway.
TEST_F(AudioAdsTest, NoKeysNoAds) {
  auto* playOn = engine::GameObject::Create("PlayOn")->AddComponent<PlayOnManager>();
  playOn->delayTimer = 5;
  RunSeconds(6);
  EXPECT_FALSE(playOn->HasAdUnit());
  playOn->CheckShowAds();
  EXPECT_TRUE(playOn->IsAttempting());
  RunSeconds(2.05);
  EXPECT_FALSE(playOn->IsAttempting());
  playOn->CheckShowAds();
  EXPECT_FALSE(playOn->IsAttempting());
  playOn->SetDelayTimer(0);
  EXPECT_EQ(playOn->delayTimer, 5);
}

class AdapterTest : public AdsTest {
 protected:
  AdapterTest() {
    engine::PushMessaging::Reset({});
    engine::InstallAttribution::Reset();
    TenjinMopubIntegration::ResetForTests();
  }
};

// Reaching the push level before the LMUID is known: the post waits for
// both the id and the token, then goes out once; a later SetupInfo with
// another id changes nothing.
TEST_F(AdapterTest, PushRegistrationWaitsForIdAndToken) {
  auto* push = engine::GameObject::Create("FireBase")->AddComponent<FireBaseMgr>();
  push->OnInitializeFireBaseMessenger();
  push->OnInitializeFireBaseMessenger();
  RunSeconds(3);
  EXPECT_FALSE(push->Token().empty());
  EXPECT_EQ(server_.Count("push_registrations"), 0u);
  const std::string lmuid = "0a1b2c3d-0000-4000-8000-00000000abcd";
  push->SetupInfo(gameInfo_, lmuid);
  push->SetupInfo(gameInfo_, "ffffffff-0000-4000-8000-000000000000");
  ASSERT_TRUE(RunUntil([&] { return push->IsRegistered(); }));
  RunSeconds(1);
  const auto rows = server_.Rows("push_registrations");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["lmUid"], lmuid);
  EXPECT_EQ(rows[0]["platform"], "FCM");
  EXPECT_EQ(rows[0]["token"], push->Token());
}

TEST_F(AdapterTest, MessagesRaiseTheNotifyChannel) {
  auto* push = engine::GameObject::Create("FireBase")->AddComponent<FireBaseMgr>();
  push->MessageNotifyEvent = std::make_shared<StringEvent>();
  auto* listener = engine::GameObject::Create("Listener")->AddComponent<StringEventListener>();
  listener->Event = push->MessageNotifyEvent;
  push->MessageNotifyEvent->RegisterListener(listener);
  std::vector<std::string> bodies;
  listener->OnRaised.Add([&](const std::string& body) { bodies.push_back(body); });
  push->OnInitializeFireBaseMessenger();
  RunSeconds(1);
  engine::PushMessaging::DeliverMessage({"sender", {"Title", "Come back!"}});
  EXPECT_EQ(bodies, std::vector<std::string>{"Come back!"});
}

// Init while offline, then online: the next resume connects, but the
// impression feed stays unsubscribed for the run.
TEST_F(AdapterTest, AttributionOfflineThenOnline) {
  auto* tenjin = engine::GameObject::Create("Tenjin")->AddComponent<LumettaTenjin>();
  auto& sdk = engine::InstallAttribution::GetInstance(tenjin->tenjinAPIKey);
  engine::Device().internetReachable = false;
  tenjin->Init();
  EXPECT_EQ(sdk.connectCount(), 0);
  engine::Device().internetReachable = true;
  tenjin->OnApplicationPause(false);
  EXPECT_EQ(sdk.connectCount(), 1);
  EXPECT_FALSE(tenjin->IsSubscribed());
  EXPECT_FALSE(TenjinMopubIntegration::IsSubscribed());
}

// Online, the feed gets every revenue record once, however often asked.
TEST_F(AdapterTest, AttributionFeedGetsRevenueRecords) {
  auto* tenjin = engine::GameObject::Create("Tenjin")->AddComponent<LumettaTenjin>();
  tenjin->Init();
  auto& sdk = engine::InstallAttribution::GetInstance(tenjin->tenjinAPIKey);
  EXPECT_EQ(sdk.connectCount(), 1);
  sdk.SubscribeAppLovinImpressions();  // a duplicate is ignored
  MaxMediation& ads = Mediation();
  RunSeconds(91);
  ads.ShowInterstitial([] {});
  RunSeconds(1);
  ASSERT_EQ(sdk.impressions().size(), 1u);
  EXPECT_NE(sdk.impressions()[0].find("\"revenue\":0.01"), std::string::npos);
}

}  // namespace
}  // namespace ads_test
