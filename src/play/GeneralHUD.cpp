/*
 * Drives three optional widgets of a HUD view: a target counter, a result icon and a hint label.
 * OnLoaded hides the counter and wires the icon's finish callback, so ShowResult needs OnLoaded
 * first if the icon is to disappear again.
 */
#include "play/GeneralHUD.h"

#include "engine/core/game_object.h"

void GeneralHUD::OnLoaded() {
  UIView::OnLoaded();
  if (target) target->gameObject().SetActive(false);
  // The callback is stored in the icon, so the Ref is tested before this HUD is touched.
  if (resultIcon)
    resultIcon->OnFinishPlaying = [this, self = engine::Ref<GeneralHUD>(this)] {
      if (self) DeactiveResultIcon();
    };
}

// Dereferences target unchecked; callers test it first.
void GeneralHUD::ShowTarget() {
  if (!target->gameObject().activeSelf()) target->gameObject().SetActive(true);
}

void GeneralHUD::NextTarget() {
  if (!target) return;
  // Activation comes first because TargetUpdater starts its showing task only while active and
  // enabled.
  ShowTarget();
  target->NextTarget();
}

void GeneralHUD::SetTarget(int value) {
  if (!target) return;
  ShowTarget();
  target->SetTarget(value);
}

void GeneralHUD::Reset() {
  if (target) target->Reset();
}

void GeneralHUD::SetText(const std::string& text) {
  if (!hintText) return;
  if (!hintText->gameObject().activeSelf()) hintText->gameObject().SetActive(true);
  hintText->text = text;
}

void GeneralHUD::HideText() {
  if (hintText) hintText->gameObject().SetActive(false);
}

void GeneralHUD::ShowResult(bool isWin) {
  if (!resultIcon) return;
  resultIcon->SetActive(true);
  resultIcon->PlayAnimation(isWin);
}

void GeneralHUD::DeactiveResultIcon() {
  if (resultIcon) resultIcon->SetActive(false);
}
