/*
 * Starts the ad SDK, routes its events to the banner, interstitial and rewarded code, and keeps
 * the state these share. Initialize chooses the ad units and subscribes before starting the SDK;
 * the SDK's ready event then sets up the three formats. From there the callbacks drive everything:
 * they lower or raise the state flags, report each step to tracking, and turn failed loads into
 * delayed retries. The unit pointers stay null until Initialize, which several methods use as the
 * sign that there is no banner to touch yet.
 */
#include "ads/MaxMediation.h"

#include <algorithm>

#include "appcore/OfflineData.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/tracking/TrackingManager.h"
#include "services/util/Logger.h"

using Lumetta::Utilities::Logger;

namespace {

engine::AdMediation& Sdk() { return engine::AdMediation::Get(); }

// Adds `handler` to `event` and records how to take it off again.
template <class Event, class Handler>
void Subscribe(Event& event, Handler handler, std::vector<std::function<void()>>& unsubscribe) {
  // The undo entry keeps a reference to the event, so the event must outlive the list; here they
  // all belong to the SDK object.
  const auto id = event.Add(std::move(handler));
  unsubscribe.push_back([&event, id] { event.Remove(id); });
}

}  // namespace

// --- request cycles and helpers ---

void MaxMediation::RequestCycle::Stamp(double now) {
  // With count 0 and lastCount -1 the first request stamps and sets lastCount to 0. Later requests
  // leave the stamp alone until count reaches 1.
  if (lastCount >= count) return;  // a retry keeps the cycle's first stamp
  reqTimer = now;
  lastCount = count;
}

// Whole minutes are dropped: a stamp at 10.0 read at 85.7 gives 75 whole seconds, reported as
// "15".
std::string MaxMediation::RequestCycle::SecondsSinceStamp(double now) const {
  return std::to_string(static_cast<int64_t>(now - reqTimer) % 60);
}

double MaxMediation::Now() { return engine::Time::realtimeSinceStartup(); }

// Returns a reference, so the fallback for a null or empty list has to be a static string rather
// than a temporary.
const std::string& MaxMediation::FirstUnit(const std::vector<std::string>* units) {
  static const std::string none;
  return units && !units->empty() ? units->front() : none;
}

void MaxMediation::Track(const std::string& eventName, const std::optional<std::string>& value,
                         const std::optional<std::string>& level) {
  Lumetta::SDK::TrackingManager::Instance()->SendEvent(eventName, value, level);
}

// Counts this failure first, then picks the wait. With NumOfRetry 3, the strict rule gives
// RetryTime for failures 1 to 3 and WaitingTime for the 4th; the lenient rule gives RetryTime
// twice and WaitingTime on the 3rd. The long wait resets the counter, so the pattern starts over
// and retries never stop.
float MaxMediation::RetryDelay(int& retryCount, bool lenient) const {
  ++retryCount;
  const bool quick = lenient ? retryCount < AdsFrequency.NumOfRetry : retryCount <= AdsFrequency.NumOfRetry;
  if (quick) return static_cast<float>(AdsFrequency.RetryTime);
  retryCount = 0;
  return static_cast<float>(AdsFrequency.WaitingTime);
}

// --- set-up ---

void MaxMediation::Initialize(const std::string& key) {
  if (isInitialize) return;
  ban = inter = rv = RequestCycle{};
  // The game runs the Android behaviour on every platform it is built for.
  _bannerAdUnits = &androidBannerAdUnit;
  _interstitialAdUnits = &androidInterstitialAdUnit;
  _rewardedVideoAdUnits = &androidRVAdUnit;
  // Subscribing comes before InitializeSdk so that the ready event is caught even if it is raised
  // during that call.
  SubscribeSdk();
  Sdk().SetSdkKey(key);
  Sdk().InitializeSdk();
}

void MaxMediation::SubscribeSdk() {
  // Initialize can get here again while the SDK is still starting; a second set of handlers would
  // report each ad step twice.
  if (isSubscribed) return;
  isSubscribed = true;
  engine::AdMediation& sdk = Sdk();
  engine::Ref<MaxMediation> self(this);
  // Wraps a handler so that it runs only while self still refers to the component, which it then
  // receives as its first argument. The event's own arguments follow, so each handler's parameter
  // list must match its event.
  auto guard = [self](auto fn) {
    return [self, fn](auto&&... args) {
      if (self) fn(*self, args...);
    };
  };
  Subscribe(sdk.OnSdkInitialized, guard([](MaxMediation& m) { m.OnSdkInitialized(); }), unsubscribe);

  engine::AdCallbacks& b = sdk.Banner;
  Subscribe(b.OnAdLoaded,
            guard([](MaxMediation& m, const std::string& u, const engine::AdInfo&) { m.OnBannerLoaded(u); }),
            unsubscribe);
  Subscribe(b.OnAdLoadFailed,
            guard([](MaxMediation& m, const std::string&, const engine::AdError& e) { m.OnBannerLoadFailed(e.code); }),
            unsubscribe);
  Subscribe(b.OnAdClicked, guard([](MaxMediation& m, const std::string&, const engine::AdInfo&) {
              Logger::Important("Banner Clicked", TAG);
              m.Track("clicked_banner");
            }),
            unsubscribe);
  Subscribe(b.OnAdRevenuePaid, guard([](MaxMediation& m, const std::string& u, const engine::AdInfo& info) {
              Logger::Important("Banner OnAdRevenuePaidEvent", TAG);
              m.OnImpressionTrackedEvent(u, info);
            }),
            unsubscribe);

  engine::AdCallbacks& i = sdk.Interstitial;
  Subscribe(i.OnAdHidden, guard([](MaxMediation& m, const std::string&, const engine::AdInfo&) {
              m.Track("closed_interstitial");
              Logger::Important("[Max Mediation]InterstitialAdClosed");
              // Only lowers the flag; the caller's closed callback is not run from this handler.
              m.isShowingInterstitial = false;
            }),
            unsubscribe);
  Subscribe(i.OnAdDisplayFailed,
            guard([](MaxMediation& m, const std::string&, const engine::AdError& e, const engine::AdInfo&) {
              Logger::Error("Failed to display with error code:" + std::to_string(e.code),
                            "[Max Mediation Interstitial]");
              m.isShowingInterstitial = false;
            }),
            unsubscribe);
  Subscribe(i.OnAdLoadFailed, guard([](MaxMediation& m, const std::string&, const engine::AdError& e) {
              m.OnInterstitialLoadFailed(e.code);
            }),
            unsubscribe);
  Subscribe(i.OnAdRevenuePaid, guard([](MaxMediation& m, const std::string& u, const engine::AdInfo& info) {
              Logger::Important("Interstitial OnAdRevenuePaidEvent", TAG);
              m.OnImpressionTrackedEvent(u, info);
            }),
            unsubscribe);
  Subscribe(i.OnAdLoaded,
            guard([](MaxMediation& m, const std::string& u, const engine::AdInfo&) { m.OnInterstitialLoaded(u); }),
            unsubscribe);
  Subscribe(i.OnAdClicked, guard([](MaxMediation& m, const std::string&, const engine::AdInfo&) {
              Logger::Important("Interstitial Clicked", TAG);
              m.Track("clicked_interstitial");
            }),
            unsubscribe);
  Subscribe(i.OnAdDisplayed, guard([](MaxMediation& m, const std::string&, const engine::AdInfo&) {
              Logger::Important("OnInterstitialDisplayedEvent", TAG);
              // The value sent is the time since the cycle's first request, the level its
              // paid-impression count.
              m.Track("impression_interstitial", m.inter.SecondsSinceStamp(Now()), std::to_string(m.inter.count));
            }),
            unsubscribe);

  engine::AdCallbacks& r = sdk.Rewarded;
  Subscribe(r.OnAdLoaded,
            guard([](MaxMediation& m, const std::string& u, const engine::AdInfo&) { m.OnRewardedLoaded(u); }),
            unsubscribe);
  Subscribe(r.OnAdHidden, guard([](MaxMediation& m, const std::string&, const engine::AdInfo&) {
              Logger::Important("RewardedVideoAdClosed", TAG);
              m.Track("closed_rewarded_video");
              // Closing does not settle the reward. The reward event raises its own flag and may
              // arrive after this one, within REWARD_SETTLE_TIME.
              m.isRewardedVideoShowing = false;
            }),
            unsubscribe);
  Subscribe(r.OnAdReceivedReward,
            guard([](MaxMediation& m, const std::string& u, const engine::AdReward&, const engine::AdInfo&) {
              m.Track("video_reward_received");
              Logger::Important("RewardedVideoAdRewarded : " + u, TAG);
              m.isRewardedCallbackReturn = true;
            }),
            unsubscribe);
  Subscribe(r.OnAdClicked, guard([](MaxMediation& m, const std::string&, const engine::AdInfo&) {
              Logger::Important("Rewarded Video Clicked", TAG);
              m.Track("clicked_rewarded_video");
            }),
            unsubscribe);
  Subscribe(r.OnAdDisplayed, guard([](MaxMediation& m, const std::string&, const engine::AdInfo&) {
              // Set on display, not on request, so a video that fails to display leaves it
              // unchanged.
              m.isShowVideoRewarded = true;
              Logger::Important("Rewarded Video Showed", TAG);
              m.Track("impression_rewarded_video", m.rv.SecondsSinceStamp(Now()), std::to_string(m.rv.count));
            }),
            unsubscribe);
  Subscribe(r.OnAdRevenuePaid, guard([](MaxMediation& m, const std::string& u, const engine::AdInfo& info) {
              Logger::Important("Rewarded Video OnAdRevenuePaidEvent", TAG);
              m.OnImpressionTrackedEvent(u, info);
            }),
            unsubscribe);
  Subscribe(r.OnAdDisplayFailed,
            guard([](MaxMediation& m, const std::string&, const engine::AdError& e, const engine::AdInfo&) {
              Logger::Important("RewardedVideoAdShowFailed: " + std::to_string(e.code), TAG);
              // Both a close and a failure lower isRewardedVideoShowing; this flag tells them
              // apart.
              m.isRewardedFailedToDisplay = true;
              m.isRewardedVideoShowing = false;
            }),
            unsubscribe);
  Subscribe(r.OnAdLoadFailed, guard([](MaxMediation& m, const std::string&, const engine::AdError& e) {
              Logger::Error("Failed to loaded with error code: " + std::to_string(e.code), "[Max Mediation RV]");
              m.StartTask(m.DelayedLoadRewardedVideo(m.RetryDelay(m.rvRetryCount, false)));
            }),
            unsubscribe);
}

void MaxMediation::OnSdkInitialized() {
  engine::LogInfo("MAX SDK Initialized");
  SetupBanner();
  SetupInterstitial();
  SetupRewardedVideo();
  // Set last, so IsInitialized turns true only after all three set-ups have run.
  isInitialize = true;
}

void MaxMediation::SetUserID(const std::string& lmUid) { Sdk().SetUserId(lmUid); }

void MaxMediation::SetAdsFrequency(const Lumetta::SDK::AdsFrequencyDef& def) {
  AdsFrequency = def;
  // Zero counts as "not set" in these three fields. A RetryTime left at 0 would reload with no
  // pause after a failure. The other pacing fields keep a zero as given.
  if (AdsFrequency.NumOfRetry == 0) AdsFrequency.NumOfRetry = 3;
  if (AdsFrequency.WaitingTime == 0) AdsFrequency.WaitingTime = 2;
  if (AdsFrequency.RetryTime == 0) AdsFrequency.RetryTime = 2;
}

// --- turning off, pause ---

void MaxMediation::TurnOffAds() {
  // shouldShowBanner is left as it was; ShowBanner itself refuses while ads are off.
  if (_bannerAdUnits) Sdk().HideBanner(FirstUnit(_bannerAdUnits));
  isAdsTurnedOff = true;
}

void MaxMediation::TurnOnAds() {
  // Must be cleared first, because ShowBanner returns at once while it is set. A banner not loaded
  // yet, for instance because set-up ran with ads off, is requested instead.
  isAdsTurnedOff = false;
  if (isBannerLoaded) ShowBanner();
  else LoadBanner();
}

void MaxMediation::OnApplicationPause(bool paused) {
  if (paused) {
    isAppPaused = true;
    // Hides the banner but keeps shouldShowBanner, which is how the resume below knows to bring it
    // back. isAppPaused has to be cleared before that ShowBanner, or it would skip the SDK call.
    if (shouldShowBanner && _bannerAdUnits) Sdk().HideBanner(FirstUnit(_bannerAdUnits));
    return;
  }
  isAppPaused = false;
  if (shouldShowBanner) ShowBanner();
}

void MaxMediation::OnDestroy() {
  for (auto& off : unsubscribe) off();
  unsubscribe.clear();
}

// --- revenue total ---

float MaxMediation::GetMaxLTV() { return Lumetta::OfflineData::GetFloat(Lumetta::OfflineKeys::MAX_LTV, 0); }

void MaxMediation::AddMaxLTV(float value) {
  // Zero and negative amounts are dropped too, so the total cannot fall through this method.
  if (value <= 0.00001f) return;
  const float total = GetMaxLTV() + value;
  // Stored before the event is raised, so a listener that calls GetMaxLTV reads the new total.
  Lumetta::OfflineData::SetFloat(Lumetta::OfflineKeys::MAX_LTV, total);
  MaxLTVChanged.Invoke(total);
}
