#pragma once
// The screen after a win: a random congratulation phrase, the end message
// in a bubble, the Next button (disabled until the next level has loaded),
// a settings button and a cross-promotion slot. Fullscreen.
#include <string>

#include "crosspromo/CrossPromoButton.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "ui/EventListener.h"
#include "ui/UIView.h"

class ResultView : public UIView {
 public:
  static constexpr const char* PATH = "UI/Views/ResultView";
  // Congratulation phrases are the texts "ENDING_PHRASE_1" ... "ENDING_PHRASE_68".
  static constexpr int MAX_PHRASE = 68;

  engine::Ref<engine::Text> endContent;
  engine::Ref<engine::Text> congrateContent;
  engine::Ref<engine::Animator> endTextDialog;  // triggers "show", "hide"
  engine::Ref<engine::Button> nextButton;
  engine::Ref<Lumetta::SDK::CrossPromoButton> crossPromoButton;  // may be absent
  bool shouldShowNextLevel = false;
  std::string endContentID;

  // Sets the end message from the text id; shows its bubble when the text is not empty.
  void ShowEndText(const std::string& contentID);
  void EnableNextButton();
  // Next: asks for an interstitial (in developer mode, or without the ad
  // service, goes on at once); the flag is set once the ad has closed.
  void OnNextClicked();
  bool ShouldShowNextLevel() const { return shouldShowNextLevel; }
  void OnSettingPressed();

  void OnLoaded() override;
  void OnActivated() override;
  void OnEndPlayingAnimShow() override;
  void OnStartPlayingAnimHide() override;
  void OnClose() override;
  void OnDestroy() override { Unsubscribe(); }

 private:
  void UpdateLanguageText();
  void PickPhrase();
  void Unsubscribe();
  CallbackList::Id languageSubscription = 0;
};
