/*
 * Fires the chosen trigger and passes the clip's end on to the listener.
 */
#include "play/ResultIcon.h"

void ResultIcon::PlayAnimation(bool isWin) {
  if (animator) animator->SetTrigger(isWin ? "Win" : "Lose");
}

void ResultIcon::FinishPlayAnimation() {
  if (OnFinishPlaying) OnFinishPlaying();
}
