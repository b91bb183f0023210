/*
 * Sends the player to the store page from two prompts whose buttons share one routine, differing
 * only in the tracking event. The update prompt also fills its cross-promotion slot when it loads.
 */
#include "screens/StorePrompt.h"

#include "crosspromo/CrossPromo.h"
#include "crosspromo/StoreLink.h"
#include "engine/platform/device.h"
#include "engine/platform/url_opener.h"
#include "services/tracking/TrackingManager.h"
#include "sound/SoundSystem.h"
#include "ui/UIManager.h"

void OpenOwnStorePage() { engine::OpenURL(Lumetta::SDK::StorePageUrl(engine::Device().packageId, "")); }

static void PressStoreButton(const char* trackingEvent) {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(ExSoundIDs::UI_ACCEPT);
  Lumetta::SDK::TrackingManager::Instance()->SendEvent(trackingEvent);
  OpenOwnStorePage();
}

void RateView::OnRatePressed() { PressStoreButton(EVENT); }

void UpdateView::OnLoaded() {
  UIView::OnLoaded();
  Lumetta::SDK::CrossPromo* promo = Lumetta::SDK::CrossPromo::Instance();
  UIManager* views = UIManager::Instance();
  // The second argument is true when no view lies on the overlay layer; a missing view manager
  // counts as an empty layer.
  if (promo && crossPromoButton)
    promo->UpdateButton(*crossPromoButton, !views || views->IsLayerEmpty(UILayer::OVERLAY));
}

void UpdateView::OnUpdatePressed() { PressStoreButton(EVENT); }
