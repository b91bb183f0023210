// The rewarded videos of MaxMediation: loads with retries, showing, and
// settling the outcome once the video has closed.
#include <algorithm>

#include "ads/MaxMediation.h"
#include "engine/core/time.h"
#include "services/util/Logger.h"

using Lumetta::Utilities::Logger;

// Runs the rewarded video cycle from request to reward. A load marks the video ready and tells the
// registered listeners; a show uses up that readiness and starts a task that waits for the close
// and then for the outcome. That task reports the result and requests the next video, so callers
// only register, show and receive callbacks.
void MaxMediation::SetupRewardedVideo() {
  if (isRewardedVideoSetup) return;
  isRewardedVideoSetup = true;
  LoadRewardedVideo();
  if (AdsFrequency.DelayLoadRV != 0) StartTask(DelayedLoadRewardedVideo(static_cast<float>(AdsFrequency.DelayLoadRV)));
  else LoadRewardedVideo();
}

void MaxMediation::LoadRewardedVideo() {
  rv.Stamp(Now());
  engine::AdMediation::Get().LoadRewardedAd(FirstUnit(_rewardedVideoAdUnits));
}

engine::Task MaxMediation::DelayedLoadRewardedVideo(float seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  // Remembered before the loop, because isAppPaused is false again once the loop ends.
  const bool wasPaused = isAppPaused;
  while (isAppPaused) co_await engine::NextFrame();
  // A request right after the app comes back tends to fail: give it time.
  if (wasPaused) co_await engine::WaitForSecondsRealtime(DELAY_AFTER_INTERRUPT_TIMER);
  LoadRewardedVideo();
}

void MaxMediation::OnRewardedLoaded(const std::string& unit) {
  _loadedRVAdUnit = unit.empty() ? FirstUnit(_rewardedVideoAdUnits) : unit;
  isRewardedVideoReady = true;
  Logger::Important("RewardedVideoAdLoaded : " + _loadedRVAdUnit, TAG);
  Track("loaded_rewarded_video", rv.SecondsSinceStamp(Now()), std::to_string(rv.count));
  // The loop runs over a copy, since a callback may register or unregister an owner and so
  // invalidate iterators into the member. A callback removed during the loop still gets this call.
  const std::vector<LoadedCallback> callbacks = rewardedVideoLoadedCallback;
  for (const LoadedCallback& c : callbacks) c.callback();
  if (!RewardedVideoStatusChange.Empty()) RewardedVideoStatusChange.Invoke(true);
}

void MaxMediation::RegisterRewardedLoadedCallback(const std::function<void()>& callback, const void* owner) {
  // One entry per owner: a second registration by the same owner is ignored and its first callback
  // stays.
  const bool present = std::any_of(rewardedVideoLoadedCallback.begin(), rewardedVideoLoadedCallback.end(),
                                   [&](const LoadedCallback& c) { return c.owner == owner; });
  if (!present) rewardedVideoLoadedCallback.push_back({owner, callback});
}

void MaxMediation::UnRegisterRewardedLoadedCallback(const void* owner) {
  std::erase_if(rewardedVideoLoadedCallback, [&](const LoadedCallback& c) { return c.owner == owner; });
}

void MaxMediation::ShowRewardedVideo(const std::function<void(bool)>& rewardedCallback,
                                     const std::function<void()>& closedCallback) {
  // A call during a show is dropped without running either callback; when no video is ready,
  // closedCallback does run.
  if (isRewardedVideoShowing) return;
  if (!isRewardedVideoReady) {
    if (closedCallback) closedCallback();
    return;
  }
  isRewardedVideoReady = false;
  if (LoadingEvent) LoadingEvent->Raise(true);
  rewardedVideoCallback = rewardedCallback;
  rewardedVideoClosedCallback = closedCallback;
  isRewardedVideoShowing = true;
  // Both outcome flags are cleared before the show, so the result of an earlier video cannot
  // settle this one.
  isRewardedCallbackReturn = false;
  isRewardedFailedToDisplay = false;
  engine::AdMediation::Get().ShowRewardedAd(_loadedRVAdUnit);
  StopTask(waitingRewardedVideo);
  waitingRewardedVideo = StartTask(WaitingRewardedVideo());
}

engine::Task MaxMediation::WaitingRewardedVideo() {
  while (isRewardedVideoShowing) co_await engine::NextFrame();
  if (auto closed = std::exchange(rewardedVideoClosedCallback, nullptr)) closed();
  // The reward may be reported after the close; wait for it a little while.
  float timer = 0;
  // Unscaled time keeps this limit running while the game's time scale is zero. Reaching it counts
  // as a failure, so the reward callback gets false.
  while (!isRewardedCallbackReturn && !isRewardedFailedToDisplay) {
    timer += engine::Time::unscaledDeltaTime();
    if (timer >= REWARD_SETTLE_TIME) {
      isRewardedFailedToDisplay = true;
      break;
    }
    co_await engine::NextFrame();
  }
  if (LoadingEvent) LoadingEvent->Raise(false);
  // Emptied before the call, so the callback runs once and may store a new one without losing it
  // here.
  if (auto callback = std::exchange(rewardedVideoCallback, nullptr)) callback(!isRewardedFailedToDisplay);
  waitingRewardedVideo = {};
  isRewardedFailedToDisplay = false;
  LoadRewardedVideo();
}
