#pragma once
// Short audio ads (an audio clip with a small logo on screen) from the
// audio-ad SDK. One attempt is made right after an interstitial closes or
// fails to display, at most once per `delayTimer` seconds (counted from
// initialisation, then from the last attempt, shown or not); an attempt
// polls availability for 2 seconds. Reports the audio ad's steps to the
// tracking client. A persistent singleton placed in the start-up scene;
// main thread only, except the SDK's initialisation callback, which only
// queues work for the main thread.
#include <memory>
#include <string>
#include <vector>

#include "appcore/Singleton.h"
#include "engine/core/task.h"
#include "engine/sdk/audio_ads.h"

class PlayOnManager : public Lumetta::Utilities::SingletonPersistent<PlayOnManager> {
 public:
  // How long an attempt polls for an available ad, and how often (seconds).
  static constexpr float ATTEMPT_TIME = 2.0f;
  static constexpr float POLL_INTERVAL = 0.1f;

  // --- settings ---
  bool IsInitializeAtStart = true;
  std::string YOUR_IOS_APP_KEY;
  std::string YOUR_ANDROID_APP_KEY;
  std::string IOS_APPSTORE_ID;
  float delayTimer = 30;  // seconds between two attempts

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // Starts the SDK once (later calls do nothing).
  void Initialize();
  // (Re)creates the ad unit with its logo, action button and listeners.
  void CreateBannerRequest();
  // Starts an attempt when `delayTimer` has passed since the last one.
  void CheckShowAds();
  // Shows the ad unit's ad if the unit exists.
  void ShowBanner();
  // Sets `delayTimer`; 0 keeps the current value (remote configuration).
  void SetDelayTimer(float seconds);

  bool HasAdUnit() const { return static_cast<bool>(adUnit); }
  bool IsAttempting() const { return attempt.IsRunning(); }

 private:
  static double Now();
  void OnInitialized();
  engine::Task Attempt();

  std::unique_ptr<engine::AudioAdUnit> adUnit;
  double startTimer = 0;
  double banReqTimer = 0;
  int32_t banCount = 0;
  bool isInitializeCalled = false;
  engine::TaskHandle attempt;
  std::vector<std::function<void()>> unsubscribe;
};
