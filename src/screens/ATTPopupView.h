#pragma once
// The tracking-consent pre-prompt (OVERLAY), shown before the platform's own
// consent prompt where there is one (never on Android). Its Next button
// hands over to the start-up sequence through consentPrompt.
#include <functional>
#include <string>

#include "engine/ui/graphic.h"
#include "ui/UIView.h"

class ATTPopupView : public UIView {
 public:
  static constexpr const char* PATH = "UI/Views/ATTPopup";
  static constexpr const char* CONTEXT_ID = "UI_ATT_CONTEXT_1";

  engine::Ref<engine::Text> context_1;
  // The game's name shown in the explanation ({0} of its text).
  std::string productName = "Drawgame";
  bool isButtonPressed = false;

  // Set by the start-up sequence while it runs: shows the platform prompt and
  // calls `done` once it has been answered. Unset: the pop-up just closes.
  static std::function<void(std::function<void()> done)>& consentPrompt();
  // Set by the start-up sequence: starts the ad services once consent is known.
  static std::function<void()>& startAdServices();

  void OnLoaded() override;
  // The Next button; only the first press counts.
  void OnNextPressed();
};
