#pragma once
// The foreground view that plays the levels. It loads the current level's
// scene beside the start-up scene in the background (activation held back),
// switches to it when it is ready (ending the old mini-game and unloading
// its scene), begins the mini-game, polls it for its end, shows the win or
// lose icon, and then either reloads the same level (loss) or records the
// win, preloads the next level and shows the result screen. It also holds
// the level title, the hint bubble, and the retry and skip buttons.
//
// The level switch and the new-version wait run on the level catalogue's
// object (it lives for the whole run) because a fullscreen result screen
// hides this view, and a hidden object's tasks stop.
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "play/BaseGame.h"
#include "play/ResultIcon.h"
#include "ui/UIView.h"

namespace engine {
class AsyncOperation;
}
class ResultView;

class GameView : public UIView {
 public:
  static constexpr const char* PATH = "UI/Views/GameView";
  // Played in place of a listed level whose scene is not packed.
  static constexpr const char* FALLBACK_LEVEL = "RopeSlide_1";
  static constexpr float DIALOG_TIME = 5;  // seconds before the hint bubble hides itself

  enum class State : int32_t { PREPARE = 0, RUN = 1, SHOW_ICON = 2, RESULT = 3 };
  enum class GameResult : int32_t { UNKNOWN = 1, WIN = 2, LOSE = 3 };

  // --- template settings ---
  engine::Ref<engine::Text> levelTitle;
  engine::Ref<ResultIcon> resultIcon;
  engine::Ref<engine::Animator> dialogAnimator;  // triggers "show", "hide"
  engine::Ref<engine::Text> dialogContent;
  engine::Ref<engine::Button> ResetButton;
  engine::Ref<engine::Button> SkipButton;

  // --- state ---
  State state = State::PREPARE;
  GameResult gameResult = GameResult::UNKNOWN;
  std::string levelName;         // scene of the level loaded and running
  std::string loadingLevelName;  // scene being loaded; empty when none
  std::shared_ptr<engine::AsyncOperation> delayLevelLoadOperation;
  std::string endContentID;
  bool isReady = false;
  engine::TaskHandle closeDialogTask;

  // Right after the view was pushed: restart the catalogue and load its current level.
  void Begin();
  // Booting has ended: the first level may begin.
  void SetReady() { isReady = true; }
  // Retry: reloads the current level, unless a load is under way.
  void RefreshLevel();
  // Skip: after a rewarded video (at once in developer mode), unless a load is under way.
  void NextLevel();
  // Shows (true) or hides the title, the skip and retry buttons and the hint bubble.
  void EnableHUD(bool value);
  // The hint of the current level (text id = upper-cased level name).
  void TriggerDialog();
  void TriggerDialog(const std::string& text);
  void HideDialog();
  void OnTitleClicked();
  bool IsLoadingLevel() const { return !loadingLevelName.empty(); }

  void OnLoaded() override;
  void OnUnloaded() override;
  void Update() override;

 private:
  void LoadLevel(const std::string& name);
  void DelayLoadLevel(const std::string& name);
  void StartLevelSwitch(ResultView* resultView);
  engine::Task DelayLoadLevelEnd(engine::Ref<ResultView> resultView);
  engine::Task UnloadOldLevelScene();
  void BeginLoadedGame(bool isRefresh);
  void SetState(State newState);
  void ShowResult();
  void OnFinishPlayingResultIcon();
  void OnResultViewLoaded(UIView* view);
  void OnRewardedVideoAvailability(bool ready);
  void UpdateLevelInfo();
  void CheckNewVersion();
  engine::Task DialogAutoHide();
  BaseGame::BaseGame* CurrentGame() const;

  uint64_t rewardedSubscription = 0;
};
