// The banner of MaxMediation: set-up, loads with retries, the delayed show.
#include "ads/MaxMediation.h"
#include "services/util/Logger.h"

using Lumetta::Utilities::Logger;

void MaxMediation::SetupBanner() {
  if (isBannerSetup) return;
  isBannerSetup = true;
  // DelayLoadBanner is counted from here, not from the load, and the clock starts even when ads
  // are off.
  BannerLoadTime = Now();
  if (!isAdsTurnedOff) LoadBanner();
}

void MaxMediation::LoadBanner() {
  if (!_bannerAdUnits) return;
  ban.Stamp(Now());
  engine::AdMediation& sdk = engine::AdMediation::Get();
  sdk.CreateBanner(FirstUnit(_bannerAdUnits), engine::BannerPosition::BottomCenter);
  sdk.SetBannerBackgroundColor(FirstUnit(_bannerAdUnits), bannerBackground);
}

void MaxMediation::OnBannerLoaded(const std::string& unit) {
  Logger::Important("Banner Load", TAG);
  Track("loaded_banner", ban.SecondsSinceStamp(Now()), std::to_string(ban.count));
  isBannerLoaded = true;
  _loadedBannerAdUnit = unit.empty() ? FirstUnit(_bannerAdUnits) : unit;
  if (shouldShowBanner && !isAppPaused) ShowBanner();
  else engine::AdMediation::Get().HideBanner(_loadedBannerAdUnit);
}

void MaxMediation::ShowBanner() {
  if (isAdsTurnedOff || delayShowBanner.IsRunning()) return;
  if (isBannerLoaded && !isAppPaused) {
    const double elapsed = Now() - BannerLoadTime;
    // With a delay of 10 and 4.7 seconds elapsed, the wait is 10 - 4 = 6. Cutting the fraction
    // rounds the wait up, so about 10.7 seconds have passed when the strict comparison is made
    // again.
    if (elapsed > AdsFrequency.DelayLoadBanner) engine::AdMediation::Get().ShowBanner(_loadedBannerAdUnit);
    else delayShowBanner = StartTask(DelayedShowBanner(AdsFrequency.DelayLoadBanner - static_cast<int>(elapsed)));
  }
  // Recorded even when nothing can be shown yet, so that OnBannerLoaded or the return from a pause
  // shows the banner later.
  shouldShowBanner = true;
}

engine::Task MaxMediation::DelayedShowBanner(int seconds) {
  co_await engine::WaitForSecondsRealtime(static_cast<float>(seconds));
  // This task is still running here, so without clearing the handle ShowBanner would see a pending
  // show and return.
  delayShowBanner = {};
  ShowBanner();
}

void MaxMediation::HideBanner() {
  shouldShowBanner = false;
  engine::AdMediation::Get().HideBanner(_loadedBannerAdUnit);
}

void MaxMediation::OnBannerLoadFailed(int code) {
  Logger::Error("Failed to load with error code: " + std::to_string(code), "[Max Mediation Banner]");
  const float wait = RetryDelay(bannerRetryCount, true);
  // self and wait are parameters, not captures: they are copied into the coroutine, whereas
  // captures would die with the temporary lambda before the wait ends.
  StartTask([](MaxMediation* self, float wait) -> engine::Task {
    co_await engine::WaitForSecondsRealtime(wait);
    self->LoadBanner();
  }(this, wait));
}
