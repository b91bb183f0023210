#pragma once
// The level bot: plays the first levels of the level list with the bot input
// stored next to each level (content/Bots/<level>.json, timed touches in the
// touch-script format, times from the level's start). For each level it
// prints "level NAME won (S s)" or "level NAME lost (S s)" with the
// simulated seconds from the level's start to its end, taps Next on the
// result screen, and stops the engine once the result screen of the last
// level shows (its win recorded), after a loss, or after a level that has
// not ended within `levelTimeout` seconds.
#include <string>

#include "engine/core/engine.h"
#include "engine/input/touch_script.h"

namespace drawgame {

class LevelBot final : public engine::System {
 public:
  LevelBot(std::string botFolder, int levels, engine::TouchScript& touches, double levelTimeout = 120);
  void EndFrame() override;
  // Every played level was won.
  bool allWon() const { return won_ == levels_; }

 private:
  void StartLevel(engine::Component& game, const std::string& name);
  void Finish(const char* outcome);
  bool PressNextWhenReady();

  std::string botFolder_;
  int levels_;
  engine::TouchScript& touches_;
  double levelTimeout_;
  engine::Ref<engine::Component> playing_;
  std::string levelName_;
  double levelStart_ = 0;
  int won_ = 0;
  bool waitingForNext_ = false;
};

}  // namespace drawgame
