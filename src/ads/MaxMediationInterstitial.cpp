// The interstitials of MaxMediation: loads with retries, pacing, showing.
#include "ads/MaxMediation.h"
#include "services/util/Logger.h"

using Lumetta::Utilities::Logger;

// Keeps one interstitial ready and shows it when the pacing rules allow. Set-up sends the first
// request, a load marks its unit ready, and a failed load asks again after a delay.
// ShowInterstitial either starts a show with a waiting task or hands control straight back through
// the closing callback. The waiting task ends the cycle by requesting the next ad.
void MaxMediation::SetupInterstitial() {
  if (isInterstitialSetup) return;
  isInterstitialSetup = true;
  LoadInterstitial();
  // The first interstitial comes no sooner than the interval after set-up.
  InterSeenTime = Now();
}

void MaxMediation::LoadInterstitial() {
  if (isInterstitialLoaded) return;
  inter.Stamp(Now());
  Logger::Important("[Max Mediation]Request Load Interstitial");
  engine::AdMediation::Get().LoadInterstitial(FirstUnit(_interstitialAdUnits));
}

void MaxMediation::OnInterstitialLoaded(const std::string& unit) {
  Logger::Important("Interstitial Loaded and Ready", TAG);
  Track("loaded_interstitial", inter.SecondsSinceStamp(Now()), std::to_string(inter.count));
  _loadedInterstitialAdUnit = unit.empty() ? FirstUnit(_interstitialAdUnits) : unit;
  isInterstitialLoaded = true;
}

void MaxMediation::OnInterstitialLoadFailed(int code) {
  Logger::Error("Failed to loaded with error code: " + std::to_string(code), "[Max Mediation Interstitial]");
  if (isShowingInterstitial) {
    // The wait task loads again once the show is over.
    isShowingInterstitial = false;
    return;
  }
  const float wait = RetryDelay(interstitalRetryCount, false);
  // The object and the delay are parameters, not captures: a coroutine copies its parameters into
  // its frame, while captures would die with this temporary lambda.
  StartTask([](MaxMediation* self, float wait) -> engine::Task {
    co_await engine::WaitForSecondsRealtime(wait);
    self->LoadInterstitial();
  }(this, wait));
}

bool MaxMediation::IsInterstitialReachFrequency() const {
  // The gap must exceed the interval: with 30, a gap of 30 gives 0 and is refused, 31 gives -1 and
  // passes.
  return static_cast<float>(AdsFrequency.Interstitial) - static_cast<float>(Now() - InterSeenTime) < 0;
}

void MaxMediation::ShowInterstitial(const std::function<void()>& callbackClosed) {
  if (isShowingInterstitial) return;
  auto closeNow = [&] {
    if (callbackClosed) callbackClosed();
  };
  if (isAdsTurnedOff || !isInitialize) return closeNow();
  if (isShowVideoRewarded) {
    // One interstitial opportunity is skipped after each rewarded video.
    isShowVideoRewarded = false;
    return closeNow();
  }
  engine::AdMediation& sdk = engine::AdMediation::Get();
  if (!isInterstitialLoaded || !sdk.IsInterstitialReady(_loadedInterstitialAdUnit) || !IsInterstitialReachFrequency())
    return closeNow();
  // LoadInterstitial returns early while this is set, so the request after the show depends on
  // clearing it.
  isInterstitialLoaded = false;
  interstitalRetryCount = 0;
  InterstitialClosedCallback = callbackClosed;
  sdk.ShowInterstitial(_loadedInterstitialAdUnit);
  // Must be set before the task starts, or its loop would end at once and run the callback during
  // the show.
  isShowingInterstitial = true;
  StopTask(waitingInterstitial);
  waitingInterstitial = StartTask(WaitingInterstitial());
}

engine::Task MaxMediation::WaitingInterstitial() {
  while (isShowingInterstitial) co_await engine::NextFrame();
  if (auto callback = std::exchange(InterstitialClosedCallback, nullptr)) callback();
  InterSeenTime = Now();
  LoadInterstitial();
  waitingInterstitial = {};
}
