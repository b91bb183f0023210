#pragma once
// The one place where the game talks to the ad mediation SDK: a banner at
// the bottom of the screen, interstitials between levels and rewarded
// videos that skip a level. It requests ads, retries failed loads on a fixed
// schedule, applies the pacing rules, hands outcomes back through callbacks,
// reports every ad step to the tracking client and ad revenue as impression
// records, and keeps the device's running revenue total (MAX_LTV).
//
// Pacing (AdsFrequencyDef, seconds): the banner waits DelayLoadBanner after
// its set-up; interstitials are at least Interstitial seconds apart
// (counted from set-up, then from the end of the last one), and one
// opportunity is skipped after each displayed rewarded video. Failed loads
// are retried after RetryTime, or WaitingTime once NumOfRetry is used up.
//
// A persistent singleton placed in the start-up scene. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appcore/Singleton.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/sdk/ad_mediation.h"
#include "services/config_data/AdsFrequencyDef.h"
#include "ui/EventChannels.h"

class MaxMediation : public Lumetta::Utilities::SingletonPersistent<MaxMediation> {
 public:
  static constexpr const char* TAG = "[Max Mediation]";
  // Seconds a rewarded reload waits after the app comes back from a pause.
  static constexpr float DELAY_AFTER_INTERRUPT_TIMER = 3.0f;
  // Seconds after a rewarded video closes within which its reward must arrive.
  static constexpr float REWARD_SETTLE_TIME = 3.0f;

  // --- settings (scene fields) ---
  // Raised with true when a rewarded video starts, false once it is settled.
  std::shared_ptr<BoolEvent> LoadingEvent;
  Lumetta::SDK::AdsFrequencyDef AdsFrequency;
  engine::Color bannerBackground{225.0f / 255, 225.0f / 255, 225.0f / 255, 0};
  // Ad unit ids per platform; only element 0 is used.
  std::vector<std::string> androidBannerAdUnit{"android-banner"};
  std::vector<std::string> androidInterstitialAdUnit{"android-interstitial"};
  std::vector<std::string> androidRVAdUnit{"android-rewarded"};
  std::vector<std::string> iOSBannerAdUnit{"ios-banner"};
  std::vector<std::string> iOSInterstitialAdUnit{"ios-interstitial"};
  std::vector<std::string> iOSRVAdUnit{"ios-rewarded"};

  // Invoked with true each time a rewarded video has loaded.
  engine::Event<bool> RewardedVideoStatusChange;
  // The play loop's name for the same event.
  engine::Event<bool>& OnRewardedVideoAvailabilityChanged = RewardedVideoStatusChange;
  // Invoked with the new total after MAX_LTV grew (the boot sequence marks
  // its conversion value dirty).
  engine::Event<float> MaxLTVChanged;

  // Starts the SDK with `key` (the AppLovinKey of GameInfo); once only.
  void Initialize(const std::string& key);
  // True once the SDK is initialised and the three formats are set up.
  bool IsInitialized() const { return isInitialize; }
  // Passes the LMUID to the SDK as its user id.
  void SetUserID(const std::string& lmUid);
  // Installs the pacing record; zero NumOfRetry becomes 3, zero WaitingTime
  // and RetryTime become 2 seconds.
  void SetAdsFrequency(const Lumetta::SDK::AdsFrequencyDef& def);
  void SetAdsFrequency(const Lumetta::SDK::AdsFrequencyDef* def) {
    if (def) SetAdsFrequency(*def);
  }

  void ShowBanner();
  void HideBanner();
  // Shows an interstitial when allowed; `callbackClosed` runs once it is
  // over, or at once when none is shown. Ignored (callback not run) while
  // one is on screen.
  void ShowInterstitial(const std::function<void()>& callbackClosed);
  // Shows a rewarded video when one is ready. `closedCallback` runs when it
  // closes (at once when none is ready); `rewardedCallback(earned)` once the
  // outcome is settled (not run when none was ready).
  void ShowRewardedVideo(const std::function<void(bool)>& rewardedCallback,
                         const std::function<void()>& closedCallback = {});
  bool IsRewardedVideoReady() const { return isRewardedVideoReady; }
  void RegisterRewardedLoadedCallback(const std::function<void()>& callback, const void* owner);
  void UnRegisterRewardedLoadedCallback(const void* owner);

  // Banner and interstitials off / on (rewarded videos keep working).
  void TurnOffAds();
  void TurnOnAds();

  // The accumulated ad revenue in US dollars (0 when none was stored).
  static float GetMaxLTV();
  // Adds `value` dollars to MAX_LTV; amounts of 0.00001 or less are dropped.
  void AddMaxLTV(float value);

  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // State, for the debug screen and tests.
  bool IsBannerLoaded() const { return isBannerLoaded; }
  bool IsBannerShowPending() const { return delayShowBanner.IsRunning(); }
  bool IsShowingInterstitial() const { return isShowingInterstitial; }
  bool IsInterstitialLoaded() const { return isInterstitialLoaded; }
  bool IsRewardedVideoShowing() const { return isRewardedVideoShowing; }
  bool IsAdsTurnedOff() const { return isAdsTurnedOff; }

 private:
  // One request cycle: the paid-impression counter and the stamp of the
  // first request after the last paid impression.
  struct RequestCycle {
    int32_t count = 0;
    int32_t lastCount = -1;
    double reqTimer = 0;  // seconds on the real-time clock
    void Stamp(double now);
    // The seconds component (0..59) of the time since the stamp.
    std::string SecondsSinceStamp(double now) const;
  };
  struct LoadedCallback {
    const void* owner;
    std::function<void()> callback;
  };

  static double Now();
  static const std::string& FirstUnit(const std::vector<std::string>* units);
  void Track(const std::string& eventName, const std::optional<std::string>& value = std::nullopt,
             const std::optional<std::string>& level = std::nullopt);
  void SubscribeSdk();
  void OnSdkInitialized();
  // Seconds to wait after a failed load (the retry rule); `lenient` is the
  // banner's rule (count < NumOfRetry), the others use count > NumOfRetry.
  float RetryDelay(int& retryCount, bool lenient) const;

  // banner (MaxMediationBanner.cpp)
  void SetupBanner();
  void LoadBanner();
  engine::Task DelayedShowBanner(int seconds);
  void OnBannerLoaded(const std::string& unit);
  void OnBannerLoadFailed(int code);

  // interstitial (MaxMediationInterstitial.cpp)
  void SetupInterstitial();
  void LoadInterstitial();
  bool IsInterstitialReachFrequency() const;
  engine::Task WaitingInterstitial();
  void OnInterstitialLoaded(const std::string& unit);
  void OnInterstitialLoadFailed(int code);

  // rewarded (MaxMediationRewarded.cpp)
  void SetupRewardedVideo();
  void LoadRewardedVideo();
  engine::Task DelayedLoadRewardedVideo(float seconds);
  engine::Task WaitingRewardedVideo();
  void OnRewardedLoaded(const std::string& unit);

  // revenue (MaxMediationRevenue.cpp)
  void OnImpressionTrackedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);

  const std::vector<std::string>* _bannerAdUnits = nullptr;
  const std::vector<std::string>* _interstitialAdUnits = nullptr;
  const std::vector<std::string>* _rewardedVideoAdUnits = nullptr;
  std::string _loadedBannerAdUnit, _loadedInterstitialAdUnit, _loadedRVAdUnit;
  bool isInitialize = false;
  bool isAdsTurnedOff = false;
  bool isAppPaused = false;
  RequestCycle ban, inter, rv;

  bool isBannerSetup = false;
  bool isBannerLoaded = false;
  bool shouldShowBanner = false;
  double BannerLoadTime = 0;
  int bannerRetryCount = 0;
  engine::TaskHandle delayShowBanner;

  bool isInterstitialSetup = false;
  bool isInterstitialLoaded = false;
  bool isShowingInterstitial = false;
  int interstitalRetryCount = 0;
  double InterSeenTime = 0;
  std::function<void()> InterstitialClosedCallback;
  engine::TaskHandle waitingInterstitial;

  bool isRewardedVideoSetup = false;
  bool isRewardedVideoReady = false;
  bool isRewardedVideoShowing = false;
  bool isRewardedCallbackReturn = false;
  bool isRewardedFailedToDisplay = false;
  int rvRetryCount = 0;
  std::function<void(bool)> rewardedVideoCallback;
  std::function<void()> rewardedVideoClosedCallback;
  engine::TaskHandle waitingRewardedVideo;
  std::vector<LoadedCallback> rewardedVideoLoadedCallback;

  bool isShowVideoRewarded = false;
  bool isSubscribed = false;
  // SDK subscriptions, removed when this object goes.
  std::vector<std::function<void()>> unsubscribe;
};

// Registers the ad and adapter components for scene files (MaxMediation,
// PlayOnManager, FireBaseMgr, LumettaTenjin). Call once at start-up.
void RegisterAdTypes();
