/*
 * Passes the cleaning progress to the bar, when one is set.
 */
#include "games/cleanerase/HUD.h"

namespace CleanEraseGame {

void HUD::SetProgress(float percentage) {
  if (progressBar) progressBar->SetPercentage(percentage, false);
}

}  // namespace CleanEraseGame
