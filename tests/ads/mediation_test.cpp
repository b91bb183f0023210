#include <gtest/gtest.h>

#include "appcore/OfflineData.h"
#include "services/identity/DeviceInfo.h"
#include "tests/ads/ads_fixture.h"

namespace ads_test {
namespace {

using Lumetta::SDK::AdsFrequencyDef;

// With the default interval of 90 s, an interstitial asked for 80 s after
// set-up is refused (callback at once); one asked for at 91 s is shown,
// and its callback waits for the ad to close.
TEST_F(AdsTest, InterstitialWaitsForItsInterval) {
  for (double askAt : {80.0, 91.0}) {
    engine::AdMediation::Reset(ExactSettings());
    MaxMediation& ads = Mediation();
    RunSeconds(askAt - 0.05);
    bool closed = false;
    ads.ShowInterstitial([&] { closed = true; });
    const bool shown = askAt > 90;
    EXPECT_EQ(ads.IsShowingInterstitial(), shown) << "asked at " << askAt;
    EXPECT_EQ(closed, !shown) << "asked at " << askAt;
    if (shown) {
      RunSeconds(6);  // the 5-second test ad closes itself
      EXPECT_TRUE(closed);
      EXPECT_FALSE(ads.IsShowingInterstitial());
      EXPECT_EQ(Events("closed_interstitial").size(), 1u);
    }
    engine::GameObject::Destroy(&ads.gameObject());
    RunSeconds(0.05);
  }
}

TEST_F(AdsTest, SecondInterstitialWhileOneShowsIsIgnored) {
  MaxMediation& ads = Mediation();
  RunSeconds(91);
  int first = 0, second = 0;
  ads.ShowInterstitial([&] { ++first; });
  ads.ShowInterstitial([&] { ++second; });
  RunSeconds(6);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

// A displayed rewarded video costs the next interstitial opportunity only.
TEST_F(AdsTest, InterstitialSkippedOnceAfterRewardedVideo) {
  MaxMediation& ads = Mediation();
  RunSeconds(2);
  ASSERT_TRUE(ads.IsRewardedVideoReady());
  ads.ShowRewardedVideo([](bool) {});
  RunSeconds(95);  // watched to the end, settled, interval passed
  bool closed = false;
  ads.ShowInterstitial([&] { closed = true; });
  EXPECT_TRUE(closed);
  EXPECT_FALSE(ads.IsShowingInterstitial());
  ads.ShowInterstitial([] {});
  EXPECT_TRUE(ads.IsShowingInterstitial());
}

// ShowBanner 2.5 s after set-up (DelayLoadBanner 5) shows it 3 s later
// (5 - 2 truncated); calls meanwhile change nothing.
TEST_F(AdsTest, BannerShowIsDelayedUntilItsSetUpDelay) {
  MaxMediation& ads = Mediation();
  RunSeconds(2.5 - 0.05);
  ASSERT_TRUE(ads.IsBannerLoaded());
  ads.ShowBanner();
  EXPECT_TRUE(ads.IsBannerShowPending());
  RunSeconds(1.5);
  ads.ShowBanner();
  RunSeconds(1.45);
  EXPECT_FALSE(Sdk().IsBannerVisible("android-banner"));
  RunSeconds(0.1);
  EXPECT_TRUE(Sdk().IsBannerVisible("android-banner"));
  EXPECT_FALSE(ads.IsBannerShowPending());
}

// Gaps between consecutive load failures are the retry wait plus the
// 1-second load latency. With NumOfRetry 3 the banner waits WaitingTime
// after its 3rd failure, interstitials and rewarded videos after their 4th.
// RetryTime 0 means 2 seconds.
TEST_F(AdsTest, RetryScheduleOfEachFormat) {
  struct Case {
    engine::AdFormat format;
    int retryTime;
    std::vector<double> gaps;
  };
  const Case cases[] = {
      {engine::AdFormat::Banner, 10, {11, 11, 31, 11}},
      {engine::AdFormat::Interstitial, 10, {11, 11, 11, 31, 11}},
      {engine::AdFormat::Rewarded, 10, {11, 11, 11, 31, 11}},
      {engine::AdFormat::Interstitial, 0, {3, 3, 3, 31}},
  };
  for (const Case& c : cases) {
    engine::AdMediationSettings settings = ExactSettings();
    settings.Of(c.format).fillRate = 0;
    engine::AdMediation::Reset(settings);
    std::vector<double> failures;
    Sdk().CallbacksOf(c.format).OnAdLoadFailed.Add(
        [&](const std::string&, const engine::AdError&) { failures.push_back(engine::Time::realtimeSinceStartup()); });
    AdsFrequencyDef frequency;
    frequency.RetryTime = c.retryTime;
    frequency.WaitingTime = 30;
    frequency.DelayLoadRV = 1000;  // only the first rewarded request chain within the run
    MaxMediation& ads = Mediation(frequency);
    RunSeconds(200);
    const std::string label = std::string(engine::AdFormatName(c.format)) + " RetryTime " + std::to_string(c.retryTime);
    ASSERT_GT(failures.size(), c.gaps.size()) << label;
    for (size_t i = 0; i < c.gaps.size(); ++i)
      EXPECT_NEAR(failures[i + 1] - failures[i], c.gaps[i], 0.05) << label << " gap " << i;
    engine::GameObject::Destroy(&ads.gameObject());
    RunSeconds(0.05);
  }
}

struct RewardCase {
  const char* name;
  bool watchToEnd;
  bool expectedReward;
};

// Closed early, the video pays nothing and reports false 3 s after its
// close; watched, it reports true. The loading channel brackets both.
TEST_F(AdsTest, RewardedOutcomeSettles) {
  for (const RewardCase& c : {RewardCase{"closed early", false, false}, RewardCase{"watched", true, true}}) {
    engine::AdMediation::Reset(ExactSettings());
    MaxMediation& ads = Mediation();
    ads.LoadingEvent = std::make_shared<BoolEvent>();
    BoolEventListener* listener = engine::GameObject::Create("Loading")->AddComponent<BoolEventListener>();
    listener->Event = ads.LoadingEvent;
    ads.LoadingEvent->RegisterListener(listener);
    std::vector<bool> loading;
    listener->OnRaised.Add([&](const bool& v) { loading.push_back(v); });
    RunSeconds(2);
    std::optional<bool> outcome;
    bool closed = false;
    ads.ShowRewardedVideo([&](bool earned) { outcome = earned; }, [&] { closed = true; });
    RunSeconds(1);
    if (c.watchToEnd) Sdk().FinishFullscreenAd();
    else Sdk().CloseFullscreenAd();
    RunSeconds(0.1);
    EXPECT_TRUE(closed) << c.name;
    if (!c.expectedReward) {
      EXPECT_FALSE(outcome.has_value()) << c.name << ": settles only after 3 s";
      RunSeconds(2.8);
      EXPECT_FALSE(outcome.has_value()) << c.name;
    }
    RunSeconds(0.3);
    ASSERT_TRUE(outcome.has_value()) << c.name;
    EXPECT_EQ(*outcome, c.expectedReward) << c.name;
    EXPECT_EQ(loading, (std::vector<bool>{true, false})) << c.name;
    EXPECT_EQ(Events("video_reward_received").size(), c.expectedReward ? 1u : 0u) << c.name;
    engine::GameObject::Destroy(&ads.gameObject());
    engine::GameObject::Destroy(&listener->gameObject());
    RunSeconds(0.05);
    Lumetta::SDK::TrackingManager::Instance()->GetQueue().clear();
  }
}

// Every paid impression is posted; only amounts above 0.00001 dollars
// reach MAX_LTV.
TEST_F(AdsTest, TinyRevenueIsLeftOutOfTheTotal) {
  struct Case {
    double revenue;
    float ltvAfter;
  };
  engine::AdMediationSettings settings = ExactSettings();
  MaxMediation* ads = nullptr;
  float total = 0;
  for (const Case& c : {Case{0.000005, 0.0f}, Case{0.25, 0.25f}}) {
    settings.interstitial.minRevenue = settings.interstitial.maxRevenue = c.revenue;
    engine::AdMediation::Reset(settings);
    if (ads) engine::GameObject::Destroy(&ads->gameObject());
    RunSeconds(0.05);
    ads = &Mediation();
    RunSeconds(91);
    ads->ShowInterstitial([] {});
    RunSeconds(6);
    total = c.ltvAfter;
    EXPECT_FLOAT_EQ(MaxMediation::GetMaxLTV(), total) << "revenue " << c.revenue;
  }
  EXPECT_EQ(Events("impression_interstitial").size(), 4u);  // displayed + revenue paid, twice
  // The impression records go to the server once the device is known.
  Lumetta::SDK::DeviceInfo::Instance().Init();
  EXPECT_TRUE(RunUntil([&] { return server_.Count("impressions") == 2; }));
  EXPECT_EQ(server_.Rows("impressions")[0]["adUnit"], "interstitial");
  EXPECT_EQ(server_.Rows("impressions")[0]["mediation"], "max");
}

// Interstitial events carry the seconds of the request cycle and its counter.
TEST_F(AdsTest, RequestCycleStampsAndCounters) {
  engine::AdMediationSettings settings = ExactSettings();
  settings.interstitial.minLatency = settings.interstitial.maxLatency = 2.5f;
  engine::AdMediation::Reset(settings);
  MaxMediation& ads = Mediation();
  RunSeconds(91);
  ads.ShowInterstitial([] {});
  RunSeconds(9);  // 5 s of ad, then the 2.5-second reload
  const auto loaded = Events("loaded_interstitial");
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0].value, "2");
  EXPECT_EQ(loaded[0].level, "0");
  EXPECT_EQ(loaded[1].level, "1");  // the paid impression started a new cycle
}

TEST_F(AdsTest, TurningAdsOffKeepsRewardedVideos) {
  MaxMediation& ads = Mediation();
  RunSeconds(91);
  ads.TurnOffAds();
  bool closed = false;
  ads.ShowInterstitial([&] { closed = true; });
  EXPECT_TRUE(closed);
  ads.ShowBanner();
  RunSeconds(1);
  EXPECT_FALSE(Sdk().IsBannerVisible("android-banner"));
  ads.ShowRewardedVideo([](bool) {});
  EXPECT_TRUE(ads.IsRewardedVideoShowing());
}

}  // namespace
}  // namespace ads_test
