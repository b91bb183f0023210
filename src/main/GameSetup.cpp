#include "main/GameSetup.h"

#include "ads/MaxMediation.h"
#include "ads/PlayOnManager.h"
#include "app/boot/Boot.h"
#include "app/boot/BootExt.h"
#include "crosspromo/CrossPromoTypes.h"
#include "games/drawai/RegisterDrawAITypes.h"
#include "games/gesturedance/RegisterGestureDanceTypes.h"
#include "games/legspin/RegisterLegSpinTypes.h"
#include "games/manicure/RegisterManicureTypes.h"
#include "games/props/RegisterPropTypes.h"
#include "games/stencil/RegisterStencilTypes.h"
#include "games/wallroller/RegisterWallRollerTypes.h"
#include "localisation/RegisterLocalisationTypes.h"
#include "play/RegisterPlayTypes.h"
#include "recognition/authoring/RegconizerGenerator.h"
#include "screens/RegisterScreenTypes.h"
#include "services/adapters/LumettaTenjin.h"
#include "services/config/ConfigTypes.h"
#include "services/tracking/TrackingTypes.h"
#include "sound/RegisterSoundTypes.h"
#include "engine/core/type_registry.h"
#include "ui/EventChannels.h"
#include "ui/EventListener.h"
#include "ui/UIManager.h"

namespace drawgame {

void RegisterGameTypes() {
  RegisterViewStackTypes();
  RegisterEventChannelTypes();
  engine::RegisterComponent<EventListener>("EventListener");
  RegisterScreenTypes();
  RegisterSoundTypes();
  RegisterLocalisationTypes();
  Lumetta::SDK::RegisterConfigTypes();
  Lumetta::SDK::RegisterTrackingTypes();
  Lumetta::SDK::RegisterCrossPromoTypes();
  RegisterAdTypes();
  RegisterPropTypes();
  RegisterPlayTypes();
  RegisterLegSpinTypes();
  RegisterGestureDanceTypes();
  RegisterDrawAITypes();
  RegisterStencilTypes();
  RegisterWallRollerTypes();
  RegisterManicureTypes();
  Lumetta::RegisterAuthoringTypes();
  Lumetta::RegisterBootTypes();
}

void ConnectBootServices() {
  Lumetta::BootLinks& links = Lumetta::Boot::links;
  links.initAttribution = [] { LumettaTenjin::Instance()->Init(); };
  links.initAudioAds = [] {
    if (PlayOnManager* audioAds = PlayOnManager::Instance()) audioAds->Initialize();
  };
  links.setAudioAdsTimer = [](float seconds) {
    if (PlayOnManager* audioAds = PlayOnManager::Instance()) audioAds->SetDelayTimer(seconds);
  };
}

}  // namespace drawgame
