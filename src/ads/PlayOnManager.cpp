/*
 * Plays an audio ad after an interstitial has ended. Initialize subscribes to the mediation's
 * interstitial events and starts the SDK, whose completion callback is passed to the main thread,
 * where the ad unit is built. An interstitial event leads to CheckShowAds, which applies the delay
 * and starts a polling attempt; the attempt shows the unit once it reports an available ad.
 * OnDestroy undoes the subscriptions and drops the unit.
 */
#include "ads/PlayOnManager.h"

#include <iostream>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/sdk/ad_mediation.h"
#include "engine/sdk/sdk_pump.h"
#include "services/tracking/TrackingManager.h"

namespace {

void Track(const std::string& eventName, const std::optional<std::string>& value = std::nullopt,
           const std::optional<std::string>& level = std::nullopt) {
  Lumetta::SDK::TrackingManager::Instance()->SendEvent(eventName, value, level);
}

// The SDK's own log lines go to the engine log, not through the game's Logger.
void PlainLog(const std::string& line) { engine::LogInfo(line); }

}  // namespace

double PlayOnManager::Now() { return engine::Time::realtimeSinceStartup(); }

void PlayOnManager::Start() {
  if (IsInitializeAtStart) Initialize();
}

void PlayOnManager::Initialize() {
  // The SDK's own "initialised" flag only turns on later; our flag keeps a
  // second request (boot after Start) from registering everything twice.
  if (engine::AudioAds::IsInitialized() || isInitializeCalled) return;
  isInitializeCalled = true;
  startTimer = Now();
  engine::AudioAds::SetLogLevel(engine::AudioAdLogLevel::Debug);
  // The callbacks hold this reference and test it before use, because they may run after the
  // component is destroyed. The pump is fetched here so that the worker thread only has to post to
  // it.
  engine::Ref<PlayOnManager> self(this);
  engine::SdkPump* pump = &engine::SdkPump::Get();
  engine::AudioAds::AddInitializationFinished([self, pump] {
    // Worker thread: only hand the work to the main thread.
    PlainLog("PlayOn Finished Initializing");
    pump->Post([self] {
      if (self) self->OnInitialized();
    });
  });
  if (!YOUR_ANDROID_APP_KEY.empty() && !IOS_APPSTORE_ID.empty()) engine::AudioAds::Initialize(YOUR_ANDROID_APP_KEY);

  engine::AdCallbacks& interstitial = engine::AdMediation::Get().Interstitial;
  auto check = [self](auto&&...) {
    if (self) self->CheckShowAds();
  };
  const auto hidden = interstitial.OnAdHidden.Add(check);
  const auto failed = interstitial.OnAdDisplayFailed.Add(check);
  // This closure refers to the mediation's own callback object, which must still exist when
  // OnDestroy runs it.
  unsubscribe.push_back([&interstitial, hidden, failed] {
    interstitial.OnAdHidden.Remove(hidden);
    interstitial.OnAdDisplayFailed.Remove(failed);
  });
}

void PlayOnManager::OnInitialized() { CreateBannerRequest(); }

void PlayOnManager::CreateBannerRequest() {
  // The old unit is closed before its replacement is made. The listeners below capture this
  // object, which is sound only while it owns the unit.
  if (adUnit) adUnit->Close();
  adUnit = std::make_unique<engine::AudioAdUnit>(engine::AudioAdType::AudioLogoAd);
  adUnit->SetLogo(engine::AudioAdPosition::TopRight, 20, 150, 64);
  adUnit->SetActionButton(engine::AudioAdActionButton::Mute, 5);
  adUnit->OnAvailabilityChanged.Add([this](bool available) {
    PlainLog("PlayOn BannerOnAvailabilityChanged Callback " + std::string(available ? "True" : "False"));
    // Stamped on a change to either state, so the impression event measures from the latest
    // change.
    banReqTimer = Now();
  });
  adUnit->OnShow.Add([] {
    PlainLog("PlayOn BannerOnShow Callback");
    Track("showed_OdeeoAds");
  });
  adUnit->OnClose.Add([] {
    PlainLog("PlayOn BannerOnClose Callback");
    Track("closed_OdeeoAds");
  });
  adUnit->OnClick.Add([] {
    PlainLog("PlayOn BannerOnClick Callback");
    Track("clicked_OdeeoAds");
  });
  adUnit->OnImpression.Add([this] {
    PlainLog("PlayOn AdOnImpression Callback");
    Track("impression_OdeeoAds", std::to_string(static_cast<int64_t>(Now() - banReqTimer) % 60),
          std::to_string(banCount));
    ++banCount;
  });
  banCount = 0;
}

void PlayOnManager::CheckShowAds() {
  const double now = Now();
  // With a delay of 30 and a start at second 10, a call at 35 sees 25 and returns; one at 40 sees
  // 30 and goes on.
  if (delayTimer > now - startTimer) return;
  startTimer = now;
  attempt = StartTask(Attempt());
}

engine::Task PlayOnManager::Attempt() {
  // The first check comes before any wait, so an ad already available is shown at once. Without a
  // unit the loop runs out and shows nothing.
  for (float waited = 0; waited < ATTEMPT_TIME; waited += POLL_INTERVAL) {
    if (adUnit && adUnit->IsAdAvailable()) {
      ShowBanner();
      co_return;
    }
    co_await engine::WaitForSecondsRealtime(POLL_INTERVAL);
  }
}

void PlayOnManager::ShowBanner() {
  if (adUnit) adUnit->ShowAd();
}

void PlayOnManager::SetDelayTimer(float seconds) {
  if (seconds != 0) delayTimer = seconds;
}

void PlayOnManager::OnApplicationPause(bool paused) { engine::AudioAds::OnApplicationPause(paused); }

void PlayOnManager::OnDestroy() {
  // Unsubscribing comes first, so a later interstitial event cannot start an attempt here.
  // Clearing the list keeps a repeated call from removing the listeners twice.
  for (auto& off : unsubscribe) off();
  unsubscribe.clear();
  adUnit.reset();
}
