#pragma once
// This game's start-up: the level list from the configuration, the game
// view, the background music and the ad services.
#include "app/boot/Boot.h"
#include "engine/core/object.h"

class GameView;

namespace Lumetta {

class BootExt : public Boot {
 public:
  engine::Ref<GameView> gameView;
  bool isConfigLoaded = false;

  bool IsConfigLoaded() const { return isConfigLoaded; }

 protected:
  engine::Task StartLoadingGame(std::string splashScreenPath) override;
  // Applies the level list (a list arriving during play keeps the level
  // being played at the play position), the milestones, the developer code,
  // the audio-ad interval and the community link.
  void OnGameConfigResponse(const SDK::GameConfig& config) override;
  engine::Task PushGameView() override;
  void OnStartBooting() override;
  void OnEndBooting() override;
};

// Registers "Lumetta.BootExt" (with the Boot settings) for scene files.
void RegisterBootTypes();

}  // namespace Lumetta
