#include "app/boot/BootExt.h"

#include "app/GameApplication.h"
#include "engine/core/type_registry.h"
#include "play/GameView.h"
#include "services/util/Logger.h"
#include "sound/SoundSystem.h"
#include "ui/UIManager.h"

namespace Lumetta {

engine::Task BootExt::StartLoadingGame(std::string splashScreenPath) {
  co_await Boot::StartLoadingGame(std::move(splashScreenPath));
}

void BootExt::OnStartBooting() {
  Utilities::Logger::Info("Start Booting!");
  GameApplication::Instance()->LoadData();
}

void BootExt::OnGameConfigResponse(const SDK::GameConfig& config) {
  Boot::OnGameConfigResponse(config);
  GameApplication& catalogue = *GameApplication::Instance();
  catalogue.GenerateLevelList(config.levelsData);
  catalogue.PushNotificationMinLevel = config.pushNotificationMinLevel;
  catalogue.RatingMinLevel = config.reviewLevel;
  catalogue.debugCode = config.debugCode;
  if (config.audioAdsTimer > 0 && links.setAudioAdsTimer) links.setAudioAdsTimer(config.audioAdsTimer);
  if (!config.discordLink.empty()) catalogue.discordLink = config.discordLink;
  isConfigLoaded = true;
}

engine::Task BootExt::PushGameView() {
  UIManager* views = UIManager::Instance();
  if (!views) co_return;
  views->PushView(GameView::PATH, UILayer::FOREGROUND, [self = engine::Ref<BootExt>(this)](UIView* view) {
    auto* pushed = dynamic_cast<GameView*>(view);
    if (!self || !pushed) return;
    self->gameView = engine::Ref<GameView>(pushed);
    pushed->Begin();
  });
  co_await views->WaitForReady();
}

void BootExt::OnEndBooting() {
  Utilities::Logger::Info("End Booting!");
  if (gameView) gameView->SetReady();
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlayBGM(ExSoundIDs::BGM);
  SetupAds();
  if (links.initAudioAds) links.initAudioAds();
}

void RegisterBootTypes() {
  engine::RegisterComponent<BootExt>("Lumetta.BootExt")
      .Field("gameInfo", &BootExt::gameInfo)
      .Field("ForceTestOfflineData", &BootExt::ForceTestOfflineData)
      .Field("ShowATTPopup", &BootExt::ShowATTPopup)
      .Field("SetupAdsAtStart", &BootExt::SetupAdsAtStart)
      .Field("ShowBannerAfterLoad", &BootExt::ShowBannerAfterLoad);
}

}  // namespace Lumetta
