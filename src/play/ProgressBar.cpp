/*
 * Moves the shown fill towards a stored target: SetPercentage handles drops and forced jumps,
 * while Update adds the frame time and stops exactly at the target.
 */
#include "play/ProgressBar.h"

#include <algorithm>

#include "engine/core/time.h"

void ProgressBar::SetPercentage(float percentage, bool forceUpdate) {
  const float p = std::min(percentage, 1.0f);
  nextProgress = p;
  if (currentProgress > p || forceUpdate) Show(p);
}

void ProgressBar::Update() {
  if (currentProgress < nextProgress) Show(std::min(currentProgress + engine::Time::deltaTime(), nextProgress));
}

void ProgressBar::Show(float value) {
  currentProgress = value;
  if (maskFill) maskFill->fillAmount = value;
}
