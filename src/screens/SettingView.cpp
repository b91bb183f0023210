/*
 * Runs the settings screen: sound switches, language icon, links and the hidden unlock. The music
 * and sound buttons do two jobs, since each press flips a setting and also feeds a symbol to
 * cheat_, which Update advances until the code is complete and Unlock runs. The language icon is
 * set on load and again through an event subscription that Unsubscribe takes back.
 */
#include "screens/SettingView.h"

#include "app/GameApplication.h"
#include "crosspromo/CrossPromo.h"
#include "engine/core/time.h"
#include "engine/platform/url_opener.h"
#include "localisation/Localization.h"
#include "sound/HapticFeedback.h"
#include "sound/SoundSystem.h"
#include "ui/UIManager.h"

void SettingView::OnLoaded() {
  UIView::OnLoaded();
  UpdateLanguageImage();
  // The language can change while this view stays loaded, because the list opens from here on
  // another layer. The returned id is kept for Unsubscribe.
  if (EventListener* listener = EventListener::Instance())
    languageSubscription_ = listener->LanguageChangedEvents.add([self = engine::Ref<SettingView>(this)] {
      if (self) self->UpdateLanguageImage();
    });
  // Drops any half-keyed code left from before this load.
  cheat_.Clear();
  UpdateSoundSprites();
  Lumetta::SDK::CrossPromo* promo = Lumetta::SDK::CrossPromo::Instance();
  UIManager* views = UIManager::Instance();
  // The second argument is true when the OVERLAY layer is empty, or when there is no view manager
  // to ask.
  if (promo && crossPromoButton)
    promo->UpdateButton(*crossPromoButton, !views || views->IsLayerEmpty(UILayer::OVERLAY));
  // Version "1.2" with build number "34" reads "v1.2(34)".
  if (debugInfo && gameInfo) debugInfo->text = "v" + gameInfo->buildVersion + "(" + gameInfo->buildNumber + ")";
}

void SettingView::Unsubscribe() {
  // 0 means not subscribed, so a repeated call does nothing.
  if (!languageSubscription_) return;
  if (EventListener* listener = EventListener::Instance())
    listener->LanguageChangedEvents.remove(languageSubscription_);
  languageSubscription_ = 0;
}

void SettingView::UpdateLanguageImage() {
  const Localization* localization = Localization::Instance();
  const LanguageInfo* info = localization ? localization->CurrentLanguageInfo() : nullptr;
  // Without a sprite for the language, the image already shown is kept.
  if (!languageImage || !info || !info->languageSprite) return;
  languageImage->sprite = info->languageSprite;
  languageImage->SetNativeSize();
}

void SettingView::UpdateSoundSprites() {
  const SoundSystem* sound = SoundSystem::Instance();
  // Both state sprites must be there before either is indexed.
  if (!sound || sprites.size() < 2) return;
  if (musicButton) musicButton->sprite = sprites[sound->IsMusicEnable() ? ACTIVE : DEACTIVE];
  if (sfxButton) sfxButton->sprite = sprites[sound->IsSFXEnable() ? ACTIVE : DEACTIVE];
}

void SettingView::OnMusicPressed() {
  // The symbol is recorded even without a sound system. Each dash also flips the music, so a code
  // with an even number of dashes leaves it as it was.
  cheat_.AddSignal(MorseUnlock::DASH);
  if (SoundSystem* sound = SoundSystem::Instance()) {
    const bool enable = !sound->IsMusicEnable();
    sound->OnEnableMusic(enable);
    // Ambience follows the new music state instead of being flipped on its own, so the two cannot
    // drift apart here.
    sound->OnEnableAmb(enable);
    UpdateSoundSprites();
    sound->PlaySFX(ExSoundIDs::UI_ACCEPT);
  }
}

void SettingView::OnSoundPressed() {
  cheat_.AddSignal(MorseUnlock::DOT);
  if (SoundSystem* sound = SoundSystem::Instance()) {
    sound->OnEnableSFX(!sound->IsSFXEnable());
    UpdateSoundSprites();
    sound->PlaySFX(ExSoundIDs::UI_ACCEPT);
  }
}

void SettingView::OnLanguagePressed() {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(ExSoundIDs::UI_ACCEPT);
  // This path must stay equal to LanguagesView::PATH.
  if (UIManager* views = UIManager::Instance()) views->PushView("UI/Views/LanguagesView", UILayer::FOREGROUND, nullptr);
}

void SettingView::OnChatPressed() {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(ExSoundIDs::UI_ACCEPT);
  engine::OpenURL(Lumetta::GameApplication::Instance()->discordLink);
}

void SettingView::Update() {
  // The result is true only on the frame that completes the code, so Unlock runs once per full
  // entry.
  if (cheat_.Update(engine::Time::deltaTime(), Lumetta::GameApplication::Instance()->debugCode)) Unlock();
}

void SettingView::Unlock() {
  Lumetta::GameApplication::Instance()->EnableDebugMode();
  // Replaces the version text, which the next OnLoaded writes again.
  if (debugInfo) debugInfo->text = CHEAT_ACTIVATED;
  HapticFeedback::Generate(UIFeedbackType::Success);
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(ExSoundIDs::SFX_LEVEL_COMPLETED);
}
