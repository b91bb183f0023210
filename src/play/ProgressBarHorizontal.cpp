/*
 * Slides the mask in proportion to progress; equal or lower values change nothing, so repeated
 * calls are harmless.
 */
#include "play/ProgressBarHorizontal.h"

void ProgressBarHorizontal::SetProgress(float progress) {
  if (progress <= currentProgress) return;
  currentProgress = progress;
  if (!maskMover) return;
  engine::Vec3 p = maskMover->position();
  p.x = maxDistance * currentProgress;
  maskMover->SetPosition(p);
}
