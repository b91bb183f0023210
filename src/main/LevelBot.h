#pragma once
// The level bot: plays the first levels of the level list with the bot input
// stored next to each level (content/Bots/<level>.json, timed touches in the
// touch-script format, times from the level's start). For each level it
// prints "level NAME won (S s)" or "level NAME lost (S s)" with the
// simulated seconds from the level's start to its end, closes the rating
// prompt when it opens, taps Next on the result screen, and stops the engine once the result screen of the last
// level shows (its win recorded), after a loss, after a level that has
// not ended within `levelTimeout` seconds, or at once (with a line saying
// so, and a failed run) when a result screen has no next level to go on to. Before it stops it lets the
// tracking client upload its queued events (at most `drainTimeout`
// simulated seconds: without a server they never leave), since the queue
// is not kept when the program ends.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/touch_script.h"
#include "main/BotPictures.h"

class GameView;

namespace drawgame {

class LevelBot final : public engine::System {
 public:
  LevelBot(std::string botFolder, int levels, engine::TouchScript& touches, int skipLevel = 0,
           double levelTimeout = 120, double drainTimeout = 30);
  void EndFrame() override;
  // Takes pictures of the run into `folder` (see BotPictures).
  void TakePictures(const std::string& folder) { pictures_ = std::make_unique<BotPictures>(folder); }
  // Every played level was won.
  bool allWon() const { return won_ == levels_; }

 private:
  void StartLevel(engine::Component& game, const std::string& name);
  void Finish(const char* outcome);
  void Stop();
  void StopOnceTrackingIsDelivered();
  bool PressNextWhenReady();
  void SkipWhenReady(engine::Component* game, GameView* view);

  std::string botFolder_;
  int levels_;
  engine::TouchScript& touches_;
  int skipLevel_;
  double levelTimeout_;
  double drainTimeout_;
  engine::Ref<engine::Component> playing_;
  std::string levelName_;
  double levelStart_ = 0;
  int won_ = 0;
  int levelsMet_ = 0;
  bool skipping_ = false;
  std::optional<double> stopStart_;  // simulated time at which the bot decided to stop
  bool waitingForNext_ = false;
  std::unique_ptr<BotPictures> pictures_;
};

}  // namespace drawgame
