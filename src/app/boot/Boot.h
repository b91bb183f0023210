#pragma once
// The start-up sequence: brings the services up in a fixed order, shows the
// splash for at least three seconds, obtains the device identity and the
// game configuration, pushes the game view, removes the splash and starts
// the ad services. Afterwards it reacts to focus changes, sound-mode
// changes and ad-revenue updates. A persistent singleton placed in the
// start-up scene; BootExt fills the hooks for this game.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appcore/Singleton.h"
#include "services/build_settings/GameInfo.h"
#include "services/config_data/GameConfig.h"

namespace Lumetta {

// What the boot sequence starts in modules it does not depend on: services
// with no module in this build yet (install attribution, audio ads) and
// work prepared ahead for the levels. A hook left empty is skipped.
struct BootLinks {
  std::function<void()> initAttribution;
  std::function<void()> initAudioAds;
  std::function<void(float seconds)> setAudioAdsTimer;
  // Once the first level may begin: start what later levels need, on workers.
  std::function<void()> prepareInBackground;
};

class Boot : public Utilities::SingletonPersistent<Boot> {
 public:
  static constexpr float MIN_SPLASH_SECONDS = 3;
  static constexpr int64_t CONVERSION_WINDOW_MS = 86399999;  // one day: the conversion value is kept up to date
  static constexpr int TARGET_FRAME_RATE = 45;
  static constexpr const char* SPLASH_VIEW = "UI/Views/Splash";
  // Ad revenue bins of the conversion value: 0.001 … 0.009, then 0.01 … 0.55.
  static const std::array<float, 64> LTV_BIN;

  // --- scene settings ---
  std::shared_ptr<SDK::GameInfo> gameInfo;  // required
  bool ForceTestOfflineData = false;
  bool ShowATTPopup = false;
  bool SetupAdsAtStart = true;
  bool ShowBannerAfterLoad = true;

  // --- state ---
  bool isInternetConnected = false;
  bool isBootLoaded = false;
  std::string soundMode;
  bool soundModeChanged = false;
  bool isTriggeredATT = false;
  int64_t installTime = 0;
  bool dirtyLTV = false;
  bool newInstall = false;

  static inline BootLinks links;

  bool IsInternetConnected() const { return isInternetConnected; }
  void SetInternetConnected(bool value) { isInternetConnected = value; }
  bool IsBootLoaded() const { return isBootLoaded; }
  bool CanTriggerATT() const;
  void TriggerATTPopup(std::function<void(int)> callbackDone);
  static void RegisterAuthorizationStatusCallback(std::function<void(int)> callback);
  // The ad service recorded revenue: the conversion value is recomputed next frame.
  void MarkDirtyLTV() { dirtyLTV = true; }
  // Starts the ad service with the build's SDK key, unless it is up.
  void SetupAds();
  void OnSoundModeChanged(const std::string& newSoundMode);
  void OnRequestTrackingAuthorizationCompleted(const std::string& value);
  void OnInternetConnectionResponse(bool isConnected);

  // The bin of an ad revenue: the first i with revenue ≤ LTV_BIN[i], else 63.
  static int ConversionBin(double revenue);
  // The event name of a tracking-authorization status ("authorized", ...).
  static std::string AuthorizationStatusName(int status);
  // A stored install time (decimal text): kept when it parses as a non-zero
  // 64-bit number; else nothing (the run counts as a new install).
  static std::optional<int64_t> ParseInstallTime(const std::string& text);

  // --- engine hooks ---
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

 protected:
  // --- overridable steps, in slot order ---
  virtual void InternalInit();
  virtual engine::Task PreGameLoading();
  virtual engine::Task EndGameLoading();
  virtual void PostSetUserId(const std::string& id) {}
  virtual engine::Task StartLoadingGame(std::string splashScreenPath);
  virtual void OnGameConfigResponse(const SDK::GameConfig& config);
  virtual engine::Task PushGameView();
  virtual void OnStartBooting() {}
  virtual void OnEndBooting() {}

  void SetupInstallTime();
  double SecondsSince(double start) const;

 private:
  engine::Task Booting();
  engine::Task LoadConfiguration();
  void OnLMUIDCallback(const std::string& id);
  void TrackSoundMode();
  void UpdateConversionValue();
  static void TrackAuthorizationTrackingStatus(int status);

  static inline std::unique_ptr<std::vector<std::function<void(int)>>> authorizationStatusDelegates;
  uint64_t soundModeSubscription = 0;
};

}  // namespace Lumetta
