/*
 * Plays levels as a small state machine that EndFrame moves on once per frame. StartLevel queues a
 * level's recorded touches, and Finish reports the outcome and either waits for the result screen
 * or stops. PressNextWhenReady leads from a win to the next level. Stop starts a last phase in
 * which the bot only waits for tracking before it asks the engine to quit. Times are unscaled
 * engine seconds.
 */
#include "main/LevelBot.h"

#include <cstdio>
#include <string_view>

#include "app/GameApplication.h"
#include "levelflow/GameView.h"
#include "levelflow/ResultView.h"
#include "play/BaseGame.h"
#include "screens/StorePrompt.h"
#include "services/tracking/TrackingManager.h"
#include "ui/UIManager.h"

namespace drawgame {

LevelBot::LevelBot(std::string botFolder, int levels, engine::TouchScript& touches, int skipLevel, double levelTimeout,
                   double drainTimeout)
    : botFolder_(std::move(botFolder)),
      levels_(levels),
      touches_(touches),
      skipLevel_(skipLevel),
      levelTimeout_(levelTimeout),
      drainTimeout_(drainTimeout) {}

void LevelBot::EndFrame() {
  engine::Engine& engine = engine::Engine::Current();
  if (engine.quitRequested || !Lumetta::GameApplication::HasInstance()) return;
  // Once stopping has begun nothing else runs, so no further level can start.
  if (stopStart_) return StopOnceTrackingIsDelivered();
  // Until this returns true, a won game that is still current cannot be taken for a new level.
  if (waitingForNext_ && !PressNextWhenReady()) return;
  auto* game = dynamic_cast<BaseGame::BaseGame*>(Lumetta::GameApplication::Instance()->currentGame.Get());
  UIManager* views = UIManager::Instance();
  GameView* view = views ? views->GetActiveView<GameView>(UILayer::FOREGROUND) : nullptr;
  // The game view is needed as well as a running game, because it supplies the level name that
  // selects the input file.
  if (!playing_ && game && game->IsRunning() && view) StartLevel(*game, view->levelName);
  if (!playing_) return;
  if (skipping_) return SkipWhenReady(game, view);
  if (pictures_) pictures_->DuringLevel(engine.time().unscaledTime - levelStart_);
  // A current game that is replaced before its win was seen counts as a loss. Loss is tested
  // before win.
  if (game != playing_.Get() || (game && game->HasLost())) return Finish("lost");
  if (game->HasWon()) return Finish("won");
  if (engine.time().unscaledTime - levelStart_ > levelTimeout_) Finish("lost");
}

void LevelBot::StartLevel(engine::Component& game, const std::string& name) {
  playing_ = engine::Ref<engine::Component>(&game);
  levelName_ = name;
  levelStart_ = engine::Engine::Current().time().unscaledTime;
  // The count is raised before the comparison, so the first level is 1 and a skipLevel_ of 0 never
  // matches.
  skipping_ = ++levelsMet_ == skipLevel_;
  if (pictures_) pictures_->BeginLevel(levelsMet_, name);
  if (skipping_) return;
  std::vector<engine::ScriptedEvent> events;
  std::string error;
  // A failed load is only reported. The level is still played, and if nothing wins it the timeout
  // in EndFrame ends it as lost.
  if (!engine::TouchScript::Load(botFolder_ + "/" + name + ".json", events, error))
    std::fprintf(stderr, "drawgame: bot input for %s: %s\n", name.c_str(), error.c_str());
  touches_.Append(std::move(events));
}

void LevelBot::Finish(const char* outcome) {
  engine::Engine& engine = engine::Engine::Current();
  std::printf("level %s %s (%.2f s)\n", levelName_.c_str(), outcome, engine.time().unscaledTime - levelStart_);
  std::fflush(stdout);
  playing_.Reset();
  // The finished level's remaining input goes with it; a finger still down
  // is lifted now, while the finished level is on screen, not in the next.
  touches_.DropPending();
  // Compared as text, since comparing two char pointers would compare addresses. The outcome
  // "skipped" matches neither branch: won_ stays as it is and the bot takes the next running game.
  // With levels_ 3 and skipLevel_ 2, it has to win its levels 1, 3 and 4.
  const std::string_view result = outcome;
  if (result == "won") {
    ++won_;
    waitingForNext_ = true;  // the result screen shows once the win is recorded
  } else if (result == "lost") {
    Stop();
  }
  skipping_ = false;
}

// Skip asks for a rewarded video only when one is ready, and while one
// shows or settles it does nothing, so tapping on every frame is safe.
void LevelBot::SkipWhenReady(engine::Component* game, GameView* view) {
  // A change of the current game is the sign that the skip took effect.
  if (game != playing_.Get()) return Finish("skipped");
  if (engine::Engine::Current().time().unscaledTime - levelStart_ > levelTimeout_) return Finish("lost");
  if (view && view->SkipButton && view->SkipButton->interactable) view->NextLevel();
}

bool LevelBot::PressNextWhenReady() {
  UIManager* views = UIManager::Instance();
  ResultView* result = views ? views->GetActiveView<ResultView>(UILayer::FOREGROUND) : nullptr;
  if (!result) return false;
  if (RateView* prompt = views->GetActiveView<RateView>(UILayer::OVERLAY)) {
    // The rating prompt covers the screen: the bot answers "not now", as a player would.
    if (views->IsReady()) prompt->OnClose();
    return false;
  }
  const bool canGoOn = result->nextButton && result->nextButton->interactable;
  GameView* game = views->GetActiveView<GameView>(UILayer::FOREGROUND);
  // The result screen of the last unfinished level: nothing follows it.
  const bool endOfList = views->IsReady() && game && !game->IsLoadingLevel();
  // ResultScreenDone is asked only after the screen has settled in one of the two states, and then
  // on each frame until it agrees.
  if (pictures_ && !((canGoOn || endOfList) && pictures_->ResultScreenDone())) return false;
  // Tested before the end of the list, so a run whose last requested level is also the last in the
  // list still counts as complete.
  if (won_ >= levels_) {
    Stop();
    return false;
  }
  if (endOfList) {
    std::printf("drawgame: the bot stops after %d of %d levels: %s is the end of the level list\n", won_, levels_,
                levelName_.c_str());
    std::fflush(stdout);
    Stop();
    return false;
  }
  if (!canGoOn) return false;
  // When ShouldShowNextLevel() is true no press is sent, but the wait ends all the same.
  if (!result->ShouldShowNextLevel()) result->OnNextClicked();
  waitingForNext_ = false;
  return true;
}

void LevelBot::Stop() {
  waitingForNext_ = false;
  // The time also serves as the flag that EndFrame tests, and the drain timeout is measured from
  // it.
  stopStart_ = engine::Engine::Current().time().unscaledTime;
}

void LevelBot::StopOnceTrackingIsDelivered() {
  engine::Engine& engine = engine::Engine::Current();
  using Lumetta::SDK::TrackingManager;
  TrackingManager* tracking = TrackingManager::HasInstance() ? TrackingManager::Instance() : nullptr;
  // An empty queue is not enough, because an event may still be on its way. Without a tracking
  // manager there is nothing to wait for.
  const bool delivered = !tracking || (tracking->GetQueue().empty() && !tracking->IsSendingEvent());
  if (delivered || engine.time().unscaledTime - *stopStart_ > drainTimeout_) engine.quitRequested = true;
}

}  // namespace drawgame
