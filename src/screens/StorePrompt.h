#pragma once
// The two prompts that send the player to the game's store page: the
// rating prompt (OVERLAY) and the new-version prompt (FOREGROUND,
// fullscreen, with a cross-promotion slot). The action button plays the
// accept sound, sends its tracking event and opens
// "market://details?id={package id}".
#include "crosspromo/CrossPromoButton.h"
#include "services/build_settings/GameInfo.h"
#include "ui/UIView.h"

// Opens the store page of this application.
void OpenOwnStorePage();

class RateView : public UIView {
 public:
  static constexpr const char* PATH = "UI/Views/RateView";
  static constexpr const char* EVENT = "press_rating";
  // The rate button.
  void OnRatePressed();
};

class UpdateView : public UIView {
 public:
  static constexpr const char* PATH = "UI/Views/UpdateView";
  static constexpr const char* EVENT = "press_update_game";
  std::shared_ptr<Lumetta::SDK::GameInfo> gameInfo;
  engine::Ref<Lumetta::SDK::CrossPromoButton> crossPromoButton;  // may be absent

  void OnLoaded() override;
  // The update button.
  void OnUpdatePressed();
};
