/*
 * Drives a view's show and hide animations through animator triggers and lets the view close
 * itself through the manager.
 */
#include "ui/UIView.h"

#include "engine/core/game_object.h"
#include "ui/UIManager.h"

void UIView::Awake() { animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>()); }

void UIView::PlayShowAnimation() {
  // Without an animator no trigger is set and no transition is flagged.
  if (!animator) return;
  animator->SetTrigger("Show");
  isInMenuTransision = true;
}

void UIView::PlayHideAnimation() {
  if (!animator) return;
  animator->SetTrigger("Hide");
  isInMenuTransision = true;
}

void UIView::OnClose() {
  if (UIManager* manager = UIManager::Instance()) manager->PopView(layer, nullptr);
}
