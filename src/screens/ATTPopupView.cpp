/*
 * Fills in the explanation on load and, on the first Next press, either closes at once or passes a
 * completion callback to the consent hook. Both hooks are function-local statics, so they are
 * shared by all instances and can be set before any pop-up exists.
 */
#include "screens/ATTPopupView.h"

#include <array>

#include "localisation/Localization.h"
#include "localisation/TextFormat.h"
#include "sound/HapticFeedback.h"
#include "sound/SoundSystem.h"

std::function<void(std::function<void()>)>& ATTPopupView::consentPrompt() {
  static std::function<void(std::function<void()>)> prompt;
  return prompt;
}

std::function<void()>& ATTPopupView::startAdServices() {
  static std::function<void()> start;
  return start;
}

void ATTPopupView::OnLoaded() {
  UIView::OnLoaded();
  if (context_1)
    context_1->text = FormatText(Localization::GetTextWithID(CONTEXT_ID), std::array<std::string, 1>{productName});
}

void ATTPopupView::OnNextPressed() {
  if (isButtonPressed) return;
  isButtonPressed = true;
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(ExSoundIDs::UI_ACCEPT);
  HapticFeedback::Generate(UIFeedbackType::Selection);
  if (!consentPrompt()) {
    OnClose();
    return;
  }
  // The answer can arrive after the view has gone, so self is tested before closing. The ad hook
  // is looked up only then, and runs whether or not the view is left.
  consentPrompt()([self = engine::Ref<ATTPopupView>(this)] {
    if (self) self->OnClose();
    if (startAdServices()) startAdServices()();
  });
}
