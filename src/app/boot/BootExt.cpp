#include "app/boot/BootExt.h"

#include <optional>

#include "app/GameApplication.h"
#include "engine/core/type_registry.h"
#include "levelflow/GameView.h"
#include "services/util/Logger.h"
#include "sound/SoundSystem.h"
#include "ui/UIManager.h"

namespace Lumetta {

engine::Task BootExt::StartLoadingGame(std::string splashScreenPath) {
  co_await Boot::StartLoadingGame(std::move(splashScreenPath));
}

namespace {

// The level at the catalogue's play position, when the position is on one.
std::optional<std::string> LevelAtPosition(const GameApplication& catalogue) {
  const int pos = catalogue.levelIndexPos;
  if (!catalogue.levelList || pos < 0 || pos >= static_cast<int>(catalogue.levelIndices.size())) return std::nullopt;
  return (*catalogue.levelList)[catalogue.levelIndices[pos]];
}

// Hands a configuration's level list to the catalogue. A list that arrives
// while levels are played is rebuilt under the level at the play position:
// the levels finished in this run leave the play order, so the same
// position would name a later level, which the next win would record in
// place of the one played. The position follows that level into the new
// order; a list without it keeps the position as it is.
void ApplyLevelList(GameApplication& catalogue, const std::vector<std::string>& levels) {
  const std::optional<std::string> played = LevelAtPosition(catalogue);
  catalogue.GenerateLevelList(levels);
  if (!played) return;
  const std::vector<std::string>& list = *catalogue.levelList;
  for (size_t pos = 0; pos < catalogue.levelIndices.size(); ++pos)
    if (list[catalogue.levelIndices[pos]] == *played) {
      catalogue.levelIndexPos = static_cast<int>(pos);
      return;
    }
}

}  // namespace

void BootExt::OnStartBooting() {
  Utilities::Logger::Info("Start Booting!");
  GameApplication::Instance()->LoadData();
}

void BootExt::OnGameConfigResponse(const SDK::GameConfig& config) {
  Boot::OnGameConfigResponse(config);
  GameApplication& catalogue = *GameApplication::Instance();
  ApplyLevelList(catalogue, config.levelsData);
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
  if (links.prepareInBackground) links.prepareInBackground();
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
