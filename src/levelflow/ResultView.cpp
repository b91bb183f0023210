/*
 * Shows the win texts and passes the player's wish to go on back to GameView. Nothing here loads a
 * level or closes the screen: a click on Next ends in shouldShowNextLevel, which GameView's switch
 * task polls before it pops this view. The language subscription lasts from OnLoaded until OnClose
 * or OnDestroy, whichever comes first.
 */
#include "levelflow/ResultView.h"

#include "ads/MaxMediation.h"
#include "app/GameApplication.h"
#include "crosspromo/CrossPromo.h"
#include "engine/core/random.h"
#include "localisation/Localization.h"
#include "sound/SoundSystem.h"
#include "ui/UIManager.h"

void ResultView::OnLoaded() {
  UIView::OnLoaded();
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(ExSoundIDs::SFX_CHEER);
  PickPhrase();
  if (EventListener* listener = EventListener::Instance())
    languageSubscription = listener->LanguageChangedEvents.add([self = engine::Ref<ResultView>(this)] {
      if (self) self->UpdateLanguageText();
    });
}

void ResultView::PickPhrase() {
  // The upper bound is taken as exclusive, hence the + 1: n runs from 1 to 68.
  const int n = engine::GlobalRandom().Range(1, MAX_PHRASE + 1);
  if (congrateContent) congrateContent->text = Localization::GetTextWithID("ENDING_PHRASE_" + std::to_string(n));
}

void ResultView::OnActivated() {
  UIView::OnActivated();
  Lumetta::SDK::CrossPromo* promo = Lumetta::SDK::CrossPromo::Instance();
  UIManager* views = UIManager::Instance();
  if (promo && crossPromoButton)
    promo->UpdateButton(*crossPromoButton, !views || views->IsLayerEmpty(UILayer::OVERLAY));
}

void ResultView::OnEndPlayingAnimShow() {
  UIView::OnEndPlayingAnimShow();
  UIManager* views = UIManager::Instance();
  if (views && Lumetta::GameApplication::Instance()->ShouldShowATT())
    views->PushView("UI/Views/ATTPopup", UILayer::OVERLAY, nullptr);
}

void ResultView::OnStartPlayingAnimHide() {
  // Hides the bubble only if there is a message, the same condition under which ShowEndText opened
  // it.
  if (endContent && !endContent->text.empty() && endTextDialog) endTextDialog->SetTrigger("hide");
}

void ResultView::OnClose() {
  UIView::OnClose();
  Unsubscribe();
}

void ResultView::Unsubscribe() {
  // Zero means not subscribed, so the second call, from OnClose or OnDestroy, does nothing.
  if (languageSubscription == 0) return;
  if (EventListener* listener = EventListener::Instance()) listener->LanguageChangedEvents.remove(languageSubscription);
  languageSubscription = 0;
}

void ResultView::ShowEndText(const std::string& contentID) {
  // Kept so that UpdateLanguageText can look the message up again in another language.
  endContentID = contentID;
  const std::string text = Localization::GetTextWithID(contentID);
  if (endContent) endContent->text = text;
  if (!text.empty() && endTextDialog) endTextDialog->SetTrigger("show");
}

void ResultView::EnableNextButton() {
  if (nextButton) nextButton->SetInteractable(true);
}

void ResultView::OnNextClicked() {
  MaxMediation* ads = MaxMediation::Instance();
  if (Lumetta::GameApplication::Instance()->isDebugMode || !ads) {
    shouldShowNextLevel = true;
    return;
  }
  ads->ShowInterstitial([self = engine::Ref<ResultView>(this)] {
    if (self) self->shouldShowNextLevel = true;
  });
}

void ResultView::OnSettingPressed() {
  if (UIManager* views = UIManager::Instance()) views->PushView("UI/Views/SettingView", UILayer::FOREGROUND, nullptr);
}

void ResultView::UpdateLanguageText() {
  // Draws a new number, so a language change may also bring a different phrase, not just a
  // translation.
  PickPhrase();
  if (!endContentID.empty() && endContent) endContent->text = Localization::GetTextWithID(endContentID);
}
