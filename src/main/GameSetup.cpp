/*
 * Ties the game's modules to the engine and to each other before the first scene loads. One part
 * registers component types; the other fills two static sets of links, GameApplication::links and
 * Boot::links, with small functions. Filling them starts nothing: the work happens when the
 * catalogue or the boot sequence calls a link. The functions look their managers up at that
 * moment, so the links can be set before those managers exist.
 */
#include "main/GameSetup.h"

#include "ads/MaxMediation.h"
#include "ads/PlayOnManager.h"
#include "app/GameApplication.h"
#include "app/boot/Boot.h"
#include "app/boot/BootExt.h"
#include "crosspromo/CrossPromoTypes.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/scene/resources.h"
#include "engine/sdk/ad_mediation.h"
#include "engine/sdk/sdk_commands.h"
#include "engine/ui/console_view.h"
#include "games/basketdraw/RegisterBasketDrawTypes.h"
#include "games/carpath/RegisterCarPathTypes.h"
#include "games/cleanerase/RegisterCleanEraseTypes.h"
#include "games/drawai/RegisterDrawAITypes.h"
#include "games/drawaround/RegisterDrawAroundTypes.h"
#include "games/drawbounce/RegisterDrawBounceTypes.h"
#include "games/drawescape/RegisterDrawEscapeTypes.h"
#include "games/drawphysic/RegisterDrawPhysicTypes.h"
#include "games/gesturedance/RegisterGestureDanceTypes.h"
#include "games/legspin/RegisterLegSpinTypes.h"
#include "games/lineknight/RegisterLineKnightTypes.h"
#include "games/manicure/RegisterManicureTypes.h"
#include "games/mcgesture/RegisterMCGestureTypes.h"
#include "games/mcrope/RegisterMCRopeTypes.h"
#include "games/props/RegisterPropTypes.h"
#include "games/ropeslide/RegisterRopeSlideTypes.h"
#include "games/spotdifference/RegisterSpotDifferenceTypes.h"
#include "games/stencil/RegisterStencilTypes.h"
#include "games/stringwrap/RegisterStringWrapTypes.h"
#include "games/wallroller/RegisterWallRollerTypes.h"
#include "levelflow/GameView.h"
#include "levelflow/RegisterLevelFlowTypes.h"
#include "localisation/RegisterLocalisationTypes.h"
#include "play/BaseGame.h"
#include "play/RegisterPlayTypes.h"
#include "recognition/authoring/RegconizerGenerator.h"
#include "recognition/sketch/TensorModel.h"
#include "screens/RegisterScreenTypes.h"
#include "services/adapters/LumettaTenjin.h"
#include "services/config/ConfigTypes.h"
#include "services/tracking/TrackingTypes.h"
#include "sound/RegisterSoundTypes.h"
#include "ui/EventChannels.h"
#include "ui/EventListener.h"
#include "ui/UIManager.h"

namespace drawgame {

void RegisterGameTypes() {
  RegisterViewStackTypes();
  RegisterEventChannelTypes();
  // EventListener is registered directly here by its name string; the other types come through
  // their modules' own functions.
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
  RegisterLevelFlowTypes();
  RegisterLegSpinTypes();
  RegisterGestureDanceTypes();
  RegisterDrawAITypes();
  RegisterDrawEscapeTypes();
  RegisterBasketDrawTypes();
  RegisterRopeSlideTypes();
  RegisterStringWrapTypes();
  RegisterMCRopeTypes();
  RegisterStencilTypes();
  RegisterMCGestureTypes();
  RegisterLineKnightTypes();
  RegisterSpotDifferenceTypes();
  RegisterDrawAroundTypes();
  RegisterWallRollerTypes();
  RegisterCleanEraseTypes();
  RegisterDrawBounceTypes();
  RegisterDrawPhysicTypes();
  RegisterCarPathTypes();
  RegisterManicureTypes();
  Lumetta::RegisterAuthoringTypes();
  Lumetta::RegisterBootTypes();
}

namespace {

constexpr const char* kConsoleView = "UI/Views/Console";

// The drawn console (text field, log, the toggle key) over the developer
// console that developer mode creates.
void AttachConsoleView(engine::Console& console) {
  // Each step passes a null on: a template that does not load, an object that is not made or a
  // missing ConsoleView all end at the one warning below. The view is made as a child of the
  // console's own object.
  const std::shared_ptr<engine::Template> view = engine::Resources::Load(kConsoleView);
  engine::GameObject* object = view ? view->Instantiate(&console.transform()) : nullptr;
  engine::ConsoleView* drawn = object ? object->GetComponent<engine::ConsoleView>() : nullptr;
  if (!drawn) {
    // The console keeps its commands in this case; only the drawn view is absent.
    engine::LogWarning(std::string(kConsoleView) + ": no console view; the console is not drawn");
    return;
  }
  drawn->Bind(&console);
}

// Fills the level catalogue's links. The manager calls guarded by a null check do nothing when the
// manager is absent, and such a call is not kept for later.
void ConnectCatalogue() {
  Lumetta::GameApplicationLinks& links = Lumetta::GameApplication::links;
  links.winGame = [](engine::Component& game) {
    // The link receives a plain Component, so the type is checked here; a component that is not a
    // BaseGame is ignored.
    if (auto* running = dynamic_cast<BaseGame::BaseGame*>(&game)) running->SetWin();
  };
  // The layer arrives as a plain int and is cast unchecked, so callers must pass the numeric value
  // of a UILayer. Without a UIManager nothing is pushed and shown is never called.
  links.pushView = [](const std::string& path, int layer, std::function<void()> shown) {
    if (UIManager* views = UIManager::Instance())
      views->PushView(path, static_cast<UILayer>(layer), [shown = std::move(shown)](UIView* view) {
        // PushView may report a null view, and the caller may pass an empty function; calling an
        // empty std::function would throw, so both are tested.
        if (view && shown) shown();
      });
  };
  links.enableHUD = [](bool value) {
    UIManager* views = UIManager::Instance();
    // Reaches the HUD only while a GameView is the active foreground view. A value sent at another
    // time is dropped, so a game view opened later does not learn of it.
    if (GameView* game = views ? views->GetActiveView<GameView>(UILayer::FOREGROUND) : nullptr) game->EnableHUD(value);
  };
  links.turnOffAds = [] {
    if (MaxMediation* ads = MaxMediation::Instance()) ads->TurnOffAds();
  };
  links.isAdMediationInitialized = [] {
    const MaxMediation* ads = MaxMediation::Instance();
    // A missing manager counts as not initialised, so callers get false rather than an error.
    return ads && ads->IsInitialized();
  };
  links.showBanner = [] {
    if (MaxMediation* ads = MaxMediation::Instance()) ads->ShowBanner();
  };
  links.showMediationDebugger = [] { engine::AdMediation::Get().ShowMediationDebugger(); };
  // The SDK commands are registered first and do not depend on the view being found.
  links.addConsoleCommands = [](engine::Console& console) {
    engine::RegisterSdkCommands(console);
    AttachConsoleView(console);
  };
}

}  // namespace

// Must run before the boot scene is loaded, as main does, so that the start-up sequence finds its
// links filled. It only assigns functions, so a second call would replace them with equal ones.
void ConnectBootServices() {
  ConnectCatalogue();
  Lumetta::BootLinks& links = Lumetta::Boot::links;
  links.initAttribution = [] { LumettaTenjin::Instance()->Init(); };
  links.initAudioAds = [] {
    if (PlayOnManager* audioAds = PlayOnManager::Instance()) audioAds->Initialize();
  };
  // The delay goes straight to the manager. If there is none at the time of the call, the seconds
  // are lost and have to be sent again.
  links.setAudioAdsTimer = [](float seconds) {
    if (PlayOnManager* audioAds = PlayOnManager::Instance()) audioAds->SetDelayTimer(seconds);
  };
  // The sketch game's model, built on a worker so that no level switch pays for it.
  links.prepareInBackground = [] { TensorModel::PrepareInBackground(TensorModel::MODEL_NAME); };
}

}  // namespace drawgame
