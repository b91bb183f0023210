/*
 * Ties a component to the language-changed broadcast: Start subscribes and keeps the hub and the
 * id, and OnDestroy uses both to unsubscribe.
 */
#include "localisation/LocalizedComponent.h"

void LocalizedComponent::Start() {
  hub_ = EventListener::Instance();
  if (hub_) subscription_ = hub_->LanguageChangedEvents.add([this] { Refresh(); });
}

void LocalizedComponent::OnDestroy() {
  // The callback holds this, so it must not outlive the component.
  if (hub_) hub_->LanguageChangedEvents.remove(subscription_);
}

engine::Text* LocalizedComponent::TargetLabel(engine::Ref<engine::Text>& updateText) const {
  if (!updateText) updateText = GetComponent<engine::Text>();
  return updateText.Get();
}
