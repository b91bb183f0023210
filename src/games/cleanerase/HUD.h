#pragma once
// The CleanErase HUD ("UI/HUD/CleanErase"): a bar of the cleaning progress.
#include "play/ProgressBar.h"
#include "ui/UIView.h"

namespace CleanEraseGame {

class HUD : public UIView {
 public:
  static constexpr const char* PATH = "UI/HUD/CleanErase";

  engine::Ref<ProgressBar> progressBar;

  // The bar rises towards `percentage` (1 = full), or drops to it at once.
  void SetProgress(float percentage);
  void Reset() { SetProgress(0); }
};

}  // namespace CleanEraseGame
