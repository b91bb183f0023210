/*
 * Connects the attribution SDK and feeds it ad impressions. Init sets hasInitialized before
 * testing the network, so after an offline first call it is OnApplicationPause that connects, on a
 * resume with the network reachable.
 */
#include "services/adapters/LumettaTenjin.h"

#include "engine/platform/device.h"
#include "engine/sdk/install_attribution.h"
#include "services/adapters/TenjinMopubIntegration.h"

void LumettaTenjin::Init() {
  if (hasInitialized) return;
  hasInitialized = true;
  if (!engine::Device().internetReachable) return;
  Connect();
  if (isSubscribed) return;
  isSubscribed = true;
  // Hands over the listener before asking for the subscription.
  engine::InstallAttribution::SetImpressionListener(&TenjinMopubIntegration::ListenForImpressions);
  engine::InstallAttribution::GetInstance(tenjinAPIKey).SubscribeAppLovinImpressions();
}

void LumettaTenjin::Connect() { engine::InstallAttribution::GetInstance(tenjinAPIKey).Connect(); }

void LumettaTenjin::OnApplicationPause(bool paused) {
  if (!paused && hasInitialized && engine::Device().internetReachable) Connect();
}
