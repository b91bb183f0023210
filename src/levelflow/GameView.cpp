/*
 * Runs the level loop as a state machine: RUN is polled by Update, SHOW_ICON waits for the icon's
 * callback, and RESULT opens the result screen. Loading has two halves, DelayLoadLevel to start
 * the read and StartLevelSwitch to activate the scene; after a win the result screen comes between
 * them. A non-empty loadingLevelName is the lock both halves share: it is set when a read starts
 * and cleared once the old scene is gone, and retry and skip do nothing in between. Callbacks and
 * tasks hold a Ref to the view and test it, because the view may go while they wait.
 */
#include "levelflow/GameView.h"

#include <algorithm>
#include <cctype>

#include "ads/MaxMediation.h"
#include "app/GameApplication.h"
#include "engine/core/time.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics.h"
#include "engine/platform/disk_writer.h"
#include "engine/scene/scene_manager.h"
#include "levelflow/ResultView.h"
#include "localisation/Localization.h"
#include "services/config/NewVersionChecker.h"
#include "services/tracking/TrackingManager.h"
#include "services/util/Logger.h"
#include "sound/SoundSystem.h"
#include "ui/UIManager.h"

using Lumetta::GameApplication;
using Lumetta::Utilities::Logger;

namespace {

// Dereferenced without a test, so the GameApplication instance has to exist before this view is
// used.
GameApplication& Catalogue() { return *GameApplication::Instance(); }

std::string UpperCase(std::string text) {
  // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
  // char can hold for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

std::string ReplaceArgument(std::string pattern, const std::string& value) {
  // Replaces the first "{0}" only; a pattern without one comes back unchanged.
  const size_t at = pattern.find("{0}");
  if (at != std::string::npos) pattern.replace(at, 3, value);
  return pattern;
}

// "level_attempts_3": an event name joined to the level's 1-based position in the list.
std::string LevelEventName(const char* name) {
  return std::string(name) + "_" + std::to_string(Catalogue().GetLevelIndex());
}

void SendEvent(const std::string& name, const std::string& value) {
  Lumetta::SDK::TrackingManager::Instance()->SendEvent(name, value);
}

void SetPhysicsRunning(bool on) {
  engine::Physics::SetAutoSimulation(on);
  engine::Physics2D::SetAutoSimulation(on);
}

void PlaySfx(ExSoundIDs id) {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySFX(id);
}

}  // namespace

// --- view hooks ---

void GameView::OnLoaded() {
  UIView::OnLoaded();
  engine::Engine::Current().time().targetFrameRate = 60;
  // (Skinned meshes are not drawn by our renderer, so there is no bone-weight setting to ask for.)
  if (resultIcon)
    resultIcon->OnFinishPlaying = [self = engine::Ref<GameView>(this)] {
      if (self) self->OnFinishPlayingResultIcon();
    };
  levelName.clear();
  loadingLevelName.clear();
  isReady = false;
  state = State::PREPARE;
  gameResult = GameResult::UNKNOWN;
  MaxMediation* ads = MaxMediation::Instance();
  if (ads)
    rewardedSubscription =
        ads->OnRewardedVideoAvailabilityChanged.Add([self = engine::Ref<GameView>(this)](bool ready) {
          if (self) self->OnRewardedVideoAvailability(ready);
        });
  // The subscription reports changes from now on, so the button's starting state is set here by
  // hand.
  OnRewardedVideoAvailability((ads && ads->IsRewardedVideoReady()) || Catalogue().isDebugMode);
}

void GameView::OnUnloaded() {
  // Takes back the callbacks that OnLoaded installed, before the base class unloads the view.
  if (resultIcon) resultIcon->OnFinishPlaying = nullptr;
  if (MaxMediation* ads = MaxMediation::Instance())
    ads->OnRewardedVideoAvailabilityChanged.Remove(rewardedSubscription);
  rewardedSubscription = 0;
  UIView::OnUnloaded();
}

void GameView::OnRewardedVideoAvailability(bool ready) {
  if (SkipButton) SkipButton->SetInteractable(ready || Catalogue().isDebugMode);
}

// --- loading ---

void GameView::Begin() {
  Catalogue().BeginLevel();
  LoadLevel(Catalogue().GetLevelName());
}

// Read and switch in one go, for the paths without a result screen: first level, retry and skip.
void GameView::LoadLevel(const std::string& name) {
  if (IsLoadingLevel()) return;
  DelayLoadLevel(name);
  StartLevelSwitch(nullptr);
}

void GameView::DelayLoadLevel(const std::string& name) {
  if (IsLoadingLevel()) return;
  // Setting the name takes the load lock. A fallback name later becomes levelName too, so the hint
  // id and the tracking value then follow the scene really played, not the listed one.
  loadingLevelName = Catalogue().HasScene(name) ? name : FALLBACK_LEVEL;
  delayLevelLoadOperation =
      engine::SceneManager::Get().LoadSceneAsync(loadingLevelName, engine::LoadSceneMode::Additive);
  delayLevelLoadOperation->allowSceneActivation = false;
}

void GameView::RefreshLevel() {
  if (IsLoadingLevel()) return;
  HideDialog();
  LoadLevel(Catalogue().GetLevelName());
}

void GameView::StartLevelSwitch(ResultView* resultView) {
  Catalogue().StartTask(DelayLoadLevelEnd(engine::Ref<ResultView>(resultView)));
}

// The switch in order: wait for the read, wait for Next if there is a result screen, activate the
// new scene, end the old game, unload its scene, publish the new game, begin it. The view can
// vanish during a wait, hence the repeated tests of self.
engine::Task GameView::DelayLoadLevelEnd(engine::Ref<ResultView> resultView) {
  engine::Ref<GameView> self(this);
  // Noted at the start because the Ref can become empty later, when the result screen goes away.
  const bool withResult = static_cast<bool>(resultView);
  // An own reference keeps this operation alive whatever happens to the view and its member.
  std::shared_ptr<engine::AsyncOperation> load = delayLevelLoadOperation;
  // 0.9: a load with activation held back has finished reading.
  while (!load->isDone() && load->progress() < 0.9f) co_await engine::NextFrame();
  if (withResult) {
    // Next is enabled only now, so a click cannot ask for a scene that is still being read. If the
    // result screen disappears, the wait below ends and the switch goes on.
    if (resultView) resultView->EnableNextButton();
    while (resultView && !resultView->ShouldShowNextLevel()) co_await engine::NextFrame();
  }
  // Two levels are loaded side by side from here on; without automatic physics steps their bodies
  // cannot push each other.
  SetPhysicsRunning(false);
  load->allowSceneActivation = true;
  while (!load->isDone()) co_await engine::NextFrame();
  if (!self) co_return;
  if (!load->error().empty()) Logger::Error("level scene " + loadingLevelName + ": " + load->error());

  // Must be worked out before levelName is overwritten below. "RopeSlide_1" running and
  // "RopeSlide_1" loading is a refresh; on the first load levelName is empty, so it is not.
  const bool isRefresh = levelName == loadingLevelName;
  if (resultView) {
    if (UIManager* views = UIManager::Instance()) {
      views->PopView(resultView.Get(), nullptr);
      co_await views->WaitForReady();
    }
  }
  GameApplication& catalogue = Catalogue();
  if (auto* game = dynamic_cast<BaseGame::BaseGame*>(catalogue.currentGame.Get())) {
    game->EndGame(isRefresh);
    // Cleared before the unload so that the catalogue does not keep pointing at a game whose scene
    // is going.
    catalogue.SetCurrentGame(nullptr);
  }
  // The older level scene goes whenever one is left beside the new one,
  // also when its game had vanished (else a retry would stack copies).
  if (engine::SceneManager::Get().sceneCount() > 2) co_await UnloadOldLevelScene();
  // Stands before the test of self, so physics resumes even when the view went away during the
  // unload.
  SetPhysicsRunning(true);
  if (!self) co_return;
  // The name is taken over first and cleared second; the clearing releases the load lock.
  levelName = loadingLevelName;
  loadingLevelName.clear();
  BaseGame::BaseGame* found = nullptr;
  if (engine::Scene* scene = load->scene())
    for (engine::GameObject* root : scene->rootObjects())
      if ((found = root->GetComponentInChildren<BaseGame::BaseGame>())) break;
  catalogue.SetCurrentGame(found);

  while (self && !self->isReady) co_await engine::NextFrame();
  // The wait above holds back only the first level, until SetReady. The flag then stays set until
  // the view is loaded anew, so later switches pass straight through.
  if (!self) co_return;
  if (found) BeginLoadedGame(isRefresh);
  if (catalogue.isDebugMode && SkipButton) SkipButton->SetInteractable(true);
  // Sent on every completed switch, so retries count as attempts as well.
  SendEvent(LevelEventName("level_attempts"), levelName);
  UpdateLevelInfo();
  catalogue.ShowBanner();
}

void GameView::BeginLoadedGame(bool isRefresh) {
  // Looked up again instead of passed in, since the game may have vanished while the switch waited
  // for isReady.
  BaseGame::BaseGame* game = CurrentGame();
  if (!game) return;
  game->BeginGame(isRefresh);
  game->SetDialogAction([self = engine::Ref<GameView>(this)](const std::string& text) {
    if (self) self->TriggerDialog(text);
  });
  // After a loss the state is still SHOW_ICON here, so this call also hides the icon.
  SetState(State::RUN);
  TriggerDialog();
  if (!isRefresh) CheckNewVersion();
}

engine::Task GameView::UnloadOldLevelScene() {
  engine::SceneManager& scenes = engine::SceneManager::Get();
  // Scenes stand in load order: 0 start-up, 1 old level, 2 new level. That is why the caller asks
  // for more than two; on the first load there are only two, and index 1 would be the new level
  // itself.
  engine::Scene* old = scenes.loadedScenes().at(1);  // index 0 is the start-up scene
  // Switching the roots off and waiting a frame takes the old level out of play before its slower,
  // asynchronous unload.
  for (engine::GameObject* root : old->rootObjects()) root->SetActive(false);
  co_await engine::NextFrame();
  std::shared_ptr<engine::AsyncOperation> unload = scenes.UnloadSceneAsync(old);
  while (!unload->isDone()) co_await engine::NextFrame();
}

BaseGame::BaseGame* GameView::CurrentGame() const {
  return dynamic_cast<BaseGame::BaseGame*>(Catalogue().currentGame.Get());
}

// --- the running level ---

void GameView::Update() {
  if (IsInAnimation() || state != State::RUN) return;
  BaseGame::BaseGame* game = CurrentGame();
  // A game that vanished while running counts as a loss, without a sound, so the icon's end leads
  // to a reload of the level.
  if (!game) {
    gameResult = GameResult::LOSE;
  } else {
    if (!game->HasEnd()) return;
    HideDialog();
    gameResult = game->HasWon() ? GameResult::WIN : GameResult::LOSE;
    PlaySfx(game->HasWon() ? ExSoundIDs::SFX_LEVEL_COMPLETED : ExSoundIDs::SFX_LEVEL_FAILED);
  }
  // gameResult has to be set before this call, because SetState picks the icon animation from it.
  SetState(State::SHOW_ICON);
}

// Leaves the old state first, then enters the new one. Repeating the current state does nothing,
// so ShowResult cannot run twice for one win.
void GameView::SetState(State newState) {
  if (newState == state) return;
  if (state == State::SHOW_ICON && resultIcon) resultIcon->SetActive(false);
  state = newState;
  if (state == State::SHOW_ICON && resultIcon) {
    resultIcon->SetActive(true);
    resultIcon->PlayAnimation(gameResult == GameResult::WIN);
  }
  if (state == State::RESULT) ShowResult();
}

void GameView::ShowResult() {
  GameApplication& catalogue = Catalogue();
  // The end test, the text id and the event name are all taken before NextLevel moves the
  // catalogue on. "RopeSlide_1" gives "END_ROPESLIDE_1".
  const bool atEnd = catalogue.IsAtEndLevel();
  endContentID = atEnd ? "UI_COMEBACKTOMOROW" : "END_" + UpperCase(levelName);
  // At the end of the list the catalogue stays where it is and nothing is preloaded, so
  // OnResultViewLoaded finds no load and starts no switch.
  const bool advance = !atEnd || catalogue.isDebugMode;
  const std::string completedEvent = LevelEventName("completed_level");  // the finished level's position
  if (advance) {
    catalogue.NextLevel();
    // The win is on disk before it is announced: a kill from here on keeps it.
    engine::DiskWriter::Shared().WaitUntilIdle();
  }
  Logger::Important("Completed Level " + levelName, "[Lumetta]");
  SendEvent(completedEvent, levelName);
  // Started before the push, so that the load is already under way when OnResultViewLoaded looks
  // for it.
  if (advance) DelayLoadLevel(catalogue.GetLevelName());
  if (UIManager* views = UIManager::Instance())
    views->PushView(ResultView::PATH, UILayer::FOREGROUND, [self = engine::Ref<GameView>(this)](UIView* view) {
      if (self) self->OnResultViewLoaded(view);
    });
}

void GameView::OnFinishPlayingResultIcon() {
  // Ignores an animation that ends after the state has moved on.
  if (state != State::SHOW_ICON) return;
  if (gameResult == GameResult::WIN) SetState(State::RESULT);
  else RefreshLevel();
}

void GameView::OnResultViewLoaded(UIView* view) {
  auto* result = dynamic_cast<ResultView*>(view);
  if (!result) return;
  if (IsLoadingLevel()) StartLevelSwitch(result);
  result->ShowEndText(endContentID);
}

void GameView::NextLevel() {
  if (IsLoadingLevel()) return;
  HideDialog();
  GameApplication& catalogue = Catalogue();
  if (catalogue.isDebugMode) {
    catalogue.NextLevel();
    LoadLevel(catalogue.GetLevelName());
    return;
  }
  MaxMediation* ads = MaxMediation::Instance();
  if (!ads || !ads->IsRewardedVideoReady()) return;
  // The catalogue advances only when the video reports success; otherwise the player stays on the
  // same level.
  ads->ShowRewardedVideo([self = engine::Ref<GameView>(this)](bool success) {
    if (!success || !self) return;
    Catalogue().NextLevel();
    self->LoadLevel(Catalogue().GetLevelName());
  });
}

// --- title, buttons, hint bubble ---

void GameView::EnableHUD(bool value) {
  if (value) UpdateLevelInfo();
  else if (levelTitle) levelTitle->text.clear();
  if (SkipButton) SkipButton->gameObject().SetActive(value);
  if (ResetButton) ResetButton->gameObject().SetActive(value);
  if (dialogAnimator) dialogAnimator->gameObject().SetActive(value);
}

void GameView::UpdateLevelInfo() {
  if (!levelTitle) return;
  const std::string number = std::to_string(Catalogue().GetLevelNumber());
  const std::string pattern = Localization::GetTextWithID("UI_LEVEL");
  // Getting the id itself back is treated as a missing text. With the fallback pattern, level 12
  // reads "LEVEL 12".
  levelTitle->text = ReplaceArgument(pattern == "UI_LEVEL" ? "LEVEL {0}" : pattern, number);
}

void GameView::OnTitleClicked() {
  if (Catalogue().isDebugMode) Catalogue().ShowTerminal();
}

void GameView::TriggerDialog() {
  const std::string id = UpperCase(levelName);
  Logger::Important("Start Level " + id, "[Lumetta]");
  if (dialogContent && dialogContent->text != id) TriggerDialog(Localization::GetTextWithID(id));
}

void GameView::TriggerDialog(const std::string& text) {
  if (dialogContent) dialogContent->text = text;
  if (dialogAnimator) dialogAnimator->SetTrigger("show");
  // Stops the previous timer, which would otherwise hide the new bubble too early; each text gets
  // its full DIALOG_TIME.
  StopTask(closeDialogTask);
  closeDialogTask = StartTask(DialogAutoHide());
}

engine::Task GameView::DialogAutoHide() {
  co_await engine::WaitForSeconds(DIALOG_TIME);
  closeDialogTask = {};
  if (dialogAnimator) dialogAnimator->SetTrigger("hide");
}

void GameView::HideDialog() {
  // The running timer stands for a visible bubble, so "hide" is not triggered for one that is
  // already closed.
  if (!closeDialogTask.IsRunning()) return;
  if (dialogAnimator) dialogAnimator->SetTrigger("hide");
  StopTask(closeDialogTask);
  closeDialogTask = {};
}

void GameView::CheckNewVersion() {
  // The Ref is a parameter, not a capture: a coroutine keeps its parameters in its frame, while
  // captures would die with this temporary lambda at the first wait.
  Catalogue().StartTask([](engine::Ref<GameView> self) -> engine::Task {
    using Lumetta::SDK::NewVersionChecker;
    while (NewVersionChecker::Instance() && NewVersionChecker::Instance()->IsChecking()) co_await engine::NextFrame();
    NewVersionChecker* checker = NewVersionChecker::Instance();
    if (!self || !checker || !checker->HasNewVersionOnStore()) co_return;
    checker->ResetChecker();
    if (UIManager* views = UIManager::Instance()) views->PushView("UI/Views/UpdateView", UILayer::FOREGROUND, nullptr);
  }(engine::Ref<GameView>(this)));
}
