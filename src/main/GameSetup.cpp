#include "main/GameSetup.h"

#include "ads/MaxMediation.h"
#include "app/boot/BootExt.h"
#include "crosspromo/CrossPromoTypes.h"
#include "games/drawai/RegisterDrawAITypes.h"
#include "games/gesturedance/RegisterGestureDanceTypes.h"
#include "games/legspin/RegisterLegSpinTypes.h"
#include "games/props/RegisterPropTypes.h"
#include "localisation/RegisterLocalisationTypes.h"
#include "play/RegisterPlayTypes.h"
#include "screens/RegisterScreenTypes.h"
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
  Lumetta::RegisterBootTypes();
}

}  // namespace drawgame
