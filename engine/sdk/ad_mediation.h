#pragma once
// Stand-in of the ad mediation SDK: banners, interstitials and rewarded
// ads with the calls and callbacks the game uses. Deterministic for a seed:
// each format draws fill, latency and revenue from its own random source,
// so one format's traffic never changes another's outcomes.
//
// Behaviour, all timed in unscaled seconds through SdkPump (callbacks come
// on the main thread, never inside the call that caused them):
//   InitializeSdk      -> OnSdkInitialized after `initDelay`
//   Load*/CreateBanner -> OnAdLoaded or OnAdLoadFailed(code) after a latency
//   Show* of a ready ad -> OnAdDisplayed, OnAdRevenuePaid, a full-screen
//      test ad (TestAdView) with a countdown and a close button, then
//      OnAdHidden when it closes. A rewarded ad watched to the end sends
//      OnAdReceivedReward before OnAdHidden. With `autoClose` (headless
//      runs) the ad closes itself when its countdown ends.
//   Show* of an ad that is not ready -> OnAdDisplayFailed(AD_NOT_READY)
//   Banners: a strip of the background colour at the bottom of the screen,
//      refreshed every `refreshSeconds` while shown; each filled refresh
//      sends OnAdLoaded and, while visible, OnAdRevenuePaid.
// Settings: "Config/sdk/ad_mediation.json" (see content/Config/sdk/README.md).
// Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"

namespace engine {

class SdkSettingsFile;
class TestAdView;
class TestBannerView;

enum class AdFormat { Banner, Interstitial, Rewarded };
// "banner", "interstitial", "rewarded".
const char* AdFormatName(AdFormat format);
// The format of a name as written above; false when the name is none of them.
bool ParseAdFormat(const std::string& name, AdFormat& format);

enum class BannerPosition { TopCenter, BottomCenter };

// What the SDK tells about one ad (load, display, revenue).
struct AdInfo {
  std::string adUnitIdentifier;
  std::string format;  // AdFormatName
  std::string networkName;
  std::string networkPlacement;
  std::string creativeIdentifier;
  std::string placement;  // "" (the game passes none)
  double revenue = 0;     // US dollars for this impression
  std::string revenuePrecision = "exact";
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label = "coins";
  int amount = 1;
};

// Error codes the stand-in reports.
inline constexpr int AD_NO_FILL = 204;
inline constexpr int AD_NOT_READY = -24;
inline constexpr int AD_DISPLAY_FAILED = -23;

// How one format behaves.
struct AdFormatSettings {
  float fillRate = 1;       // chance (0..1) that a load fills
  float minLatency = 0.5f;  // seconds from request to answer, drawn in [min, max]
  float maxLatency = 1.5f;
  double minRevenue = 0.0005;  // US dollars per impression, drawn in [min, max]
  double maxRevenue = 0.002;
  std::vector<int> failureCodes{AD_NO_FILL};  // a failed load reports one of these
  float displayFailRate = 0;                  // chance that showing a ready ad fails
  float duration = 5;                         // seconds a full-screen ad runs (countdown)
  float refreshSeconds = 30;                  // banners: refresh period while shown
  std::string network = "TestNetwork";
};

struct AdMediationSettings {
  unsigned long long seed = 1;
  float initDelay = 1;    // seconds from InitializeSdk to OnSdkInitialized
  bool autoClose = true;  // full-screen ads close themselves when their countdown ends
  AdFormatSettings banner{.refreshSeconds = 30};
  AdFormatSettings interstitial{.duration = 5};
  AdFormatSettings rewarded{.duration = 15};

  AdFormatSettings& Of(AdFormat format);
  const AdFormatSettings& Of(AdFormat format) const;
  // The settings of "Config/sdk/ad_mediation.json" over the defaults.
  static AdMediationSettings Load();
  static AdMediationSettings Read(const SdkSettingsFile& file);
};

// The callbacks of one format, all with the ad unit id first.
struct AdCallbacks {
  Event<const std::string&, const AdInfo&> OnAdLoaded;
  Event<const std::string&, const AdError&> OnAdLoadFailed;
  Event<const std::string&, const AdInfo&> OnAdDisplayed;
  Event<const std::string&, const AdError&, const AdInfo&> OnAdDisplayFailed;
  Event<const std::string&, const AdInfo&> OnAdHidden;
  Event<const std::string&, const AdInfo&> OnAdClicked;
  Event<const std::string&, const AdInfo&> OnAdRevenuePaid;
  Event<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedReward;  // rewarded only
};

// Counts per format, for the debugger screen, the console and tests.
struct AdFormatStats {
  int loadRequests = 0;
  int loads = 0;
  int loadFailures = 0;
  int displays = 0;
  int displayFailures = 0;
  int rewards = 0;
  double revenue = 0;  // US dollars paid so far
};

class AdMediation {
 public:
  // The one SDK instance (made with the settings file on first use).
  static AdMediation& Get();
  // Forgets every ad, callback and count and starts over with `settings`
  // (tests; closes any test ad view).
  static void Reset(const AdMediationSettings& settings);

  // --- set-up ---
  void SetSdkKey(const std::string& key);
  // Initialises once; an empty SDK key is an error and nothing happens.
  void InitializeSdk();
  bool IsInitialized() const { return initialized_; }
  void SetUserId(const std::string& userId);
  Event<> OnSdkInitialized;

  // --- banners ---
  // Creates (or re-creates) the banner of `unit` and starts loading it;
  // it stays hidden until ShowBanner.
  void CreateBanner(const std::string& unit, BannerPosition position);
  void SetBannerBackgroundColor(const std::string& unit, const Color& color);
  void ShowBanner(const std::string& unit);
  void HideBanner(const std::string& unit);
  bool IsBannerVisible(const std::string& unit) const;

  // --- full-screen ads ---
  void LoadInterstitial(const std::string& unit);
  bool IsInterstitialReady(const std::string& unit) const;
  void ShowInterstitial(const std::string& unit);
  void LoadRewardedAd(const std::string& unit);
  bool IsRewardedAdReady(const std::string& unit) const;
  void ShowRewardedAd(const std::string& unit);

  // The SDK's own screen listing key, user id, formats and counts.
  void ShowMediationDebugger();
  // The debugger screen's text (also written to the console).
  std::string DebugReport() const;

  AdCallbacks Banner, Interstitial, Rewarded;
  AdCallbacks& CallbacksOf(AdFormat format);

  // --- the test ad on screen (its buttons, the console and tests) ---
  bool IsShowingFullscreenAd() const { return showing_.has_value(); }
  // Seconds the full-screen ad has run.
  double FullscreenAdElapsed() const;
  // Closes the full-screen ad now (its close button); a rewarded ad pays
  // only when it ran its whole duration.
  void CloseFullscreenAd();
  // Lets the full-screen ad run to its end and closes it.
  void FinishFullscreenAd();
  // Clicks the full-screen ad, or else the visible banner.
  void ClickAd();
  // The next load of `format` fails with `code` (console, tests).
  void FailNextLoad(AdFormat format, int code);

  AdMediationSettings& settings() { return settings_; }
  const AdFormatStats& Stats(AdFormat format) const { return stats_[static_cast<int>(format)]; }
  const std::string& SdkKey() const { return sdkKey_; }
  const std::string& UserId() const { return userId_; }

 private:
  struct UnitState {
    bool ready = false;
    unsigned long long request = 0;  // the latest load; older answers are dropped
    AdInfo ad;
  };
  struct BannerState {
    bool visible = false;
    bool loaded = false;
    Color background{0, 0, 0, 1};
    unsigned long long request = 0;
    AdInfo ad;
  };
  struct ShowingAd {
    AdFormat format;
    std::string unit;
    AdInfo ad;
    double startTime;
  };

  explicit AdMediation(const AdMediationSettings& settings);
  Random& RandomOf(AdFormat format) { return random_[static_cast<int>(format)]; }
  AdFormatStats& StatsOf(AdFormat format) { return stats_[static_cast<int>(format)]; }
  // Draws the outcome of a load and answers after its latency.
  void StartLoad(AdFormat format, const std::string& unit, unsigned long long request);
  void FinishLoad(AdFormat format, const std::string& unit, unsigned long long request, bool filled, int code);
  AdInfo MakeAd(AdFormat format, const std::string& unit);
  bool IsCurrentRequest(AdFormat format, const std::string& unit, unsigned long long request) const;
  void ShowFullscreen(AdFormat format, const std::string& unit);
  void ScheduleBannerRefresh(const std::string& unit, unsigned long long request);
  void PayRevenue(AdFormat format, const std::string& unit, const AdInfo& ad);
  void UpdateBannerView();

  AdMediationSettings settings_;
  Random random_[3];
  AdFormatStats stats_[3];
  std::string sdkKey_;
  std::string userId_;
  bool initializing_ = false;
  bool initialized_ = false;
  unsigned long long nextRequest_ = 1;
  std::map<std::string, UnitState> interstitials_, rewardeds_;
  std::map<std::string, BannerState> banners_;
  std::vector<int> forcedFailures_[3];
  std::optional<ShowingAd> showing_;
  Ref<TestAdView> adView_;
  Ref<TestBannerView> bannerView_;
};

}  // namespace engine
