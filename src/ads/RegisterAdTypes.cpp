/*
 * Registers the ad and service components with the engine's type registry, pairing each listed
 * field name with a pointer to its member. It holds no state; RegisterAdTypes does all the work in
 * one call.
 */
#include "ads/MaxMediation.h"
#include "ads/PlayOnManager.h"
#include "engine/core/type_registry.h"
#include "services/adapters/FireBaseMgr.h"
#include "services/adapters/LumettaTenjin.h"

void RegisterAdTypes() {
  // The compiler checks the member pointers but not the strings, so renaming a member leaves its
  // registered name unchanged until the text is edited too.
  engine::RegisterComponent<MaxMediation>("MaxMediation")
      .Field("LoadingEvent", &MaxMediation::LoadingEvent)
      .Field("bannerBackground", &MaxMediation::bannerBackground)
      .Field("androidBannerAdUnit", &MaxMediation::androidBannerAdUnit)
      .Field("androidInterstitialAdUnit", &MaxMediation::androidInterstitialAdUnit)
      .Field("androidRVAdUnit", &MaxMediation::androidRVAdUnit)
      .Field("iOSBannerAdUnit", &MaxMediation::iOSBannerAdUnit)
      .Field("iOSInterstitialAdUnit", &MaxMediation::iOSInterstitialAdUnit)
      .Field("iOSRVAdUnit", &MaxMediation::iOSRVAdUnit);
  // The registered delayTimer is only a starting value: SetDelayTimer replaces it at run time when
  // given a non-zero number.
  engine::RegisterComponent<PlayOnManager>("PlayOnManager")
      .Field("IsInitializeAtStart", &PlayOnManager::IsInitializeAtStart)
      .Field("YOUR_IOS_APP_KEY", &PlayOnManager::YOUR_IOS_APP_KEY)
      .Field("YOUR_ANDROID_APP_KEY", &PlayOnManager::YOUR_ANDROID_APP_KEY)
      .Field("IOS_APPSTORE_ID", &PlayOnManager::IOS_APPSTORE_ID)
      .Field("delayTimer", &PlayOnManager::delayTimer);
  engine::RegisterComponent<FireBaseMgr>("FireBaseMgr").Field("MessageNotifyEvent", &FireBaseMgr::MessageNotifyEvent);
  engine::RegisterComponent<LumettaTenjin>("LumettaTenjin").Field("tenjinAPIKey", &LumettaTenjin::tenjinAPIKey);
}
