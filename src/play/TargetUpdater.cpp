/*
 * Shows a target count through a single coroutine, Showing, which runs until ticker reaches
 * displayTime. SetTarget and NextTarget zero ticker, so a change during the showing prolongs it
 * instead of starting a second task.
 */
#include "play/TargetUpdater.h"

#include <string>

#include "engine/core/time.h"

void TargetUpdater::RefreshText() {
  if (content) content->text = std::to_string(currentTarget) + "/" + std::to_string(maxTarget);
}

void TargetUpdater::Trigger(const char* name) {
  if (animator) animator->SetTrigger(name);
}

void TargetUpdater::SetTarget(int target) {
  maxTarget = target;
  RefreshText();
  ticker = 0;
  // A hide trigger still pending could otherwise close the counter just being shown.
  if (animator) animator->ResetTrigger("hide");
  StartShowing();
}

void TargetUpdater::NextTarget() {
  ticker = 0;
  ++currentTarget;
  if (currentTarget <= maxTarget) RefreshText();
  StartShowing();
}

void TargetUpdater::Reset() {
  currentTarget = 0;
  if (!showTask.IsRunning()) {
    RefreshText();
    return;
  }
  // The text is left alone here, so the old count stays readable while the counter hides.
  StopTask(showTask);
  showTask = {};
  Trigger("hide");
}

void TargetUpdater::StartShowing() {
  if (!showTask.IsRunning() && isActiveAndEnabled()) showTask = StartTask(Showing());
}

engine::Task TargetUpdater::Showing() {
  Trigger("show");
  while (ticker < displayTime) {
    ticker += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  showTask = {};
  Trigger("hide");
}

void TargetUpdater::OnDisable() {
  StopTask(showTask);
  showTask = {};
}
