/*
 * Turns rubbing into progress and progress into a win. Pointer events count only in RUGGING, which
 * starts when the HUD callback arrives. Drags raise progression until UpdateProgress moves the
 * state to FINISHED; SetState then swaps the objects and starts the timer that UpdateGame runs
 * down to SetWin. The dirt layer follows the same events but doesn't affect the progress.
 */
#include "games/cleanerase/Game.h"

#include "play/LevelHUD.h"
#include "sound/HapticFeedback.h"
#include "ui/UIManager.h"

namespace CleanEraseGame {

void Game::BeginGame(bool isRefresh) {
  Framework::BeginGame(isRefresh);
  LevelHUD::Open(HUD::PATH, isRefresh, [self = engine::Ref<Game>(this)](UIView* view) {
    if (self) self->OnHUDLoaded(view);
  });
}

void Game::OnHUDLoaded(UIView* view) {
  hud = engine::Ref<HUD>(dynamic_cast<HUD*>(view));
  if (hud) hud->SetProgress(0);
  // Set even when the view is not a HUD, so the level can be played without a bar.
  state = STATE::RUGGING;
}

void Game::EndGame(bool isRefresh) {
  Framework::EndGame(isRefresh);
  UIManager* views = UIManager::Instance();
  // A refresh pops no view, so the HUD is released at once; otherwise the release waits for the
  // pop's callback.
  if (isRefresh || !views) return OnHUDUnloaded();
  views->PopView(UILayer::FOREGROUND, [self = engine::Ref<Game>(this)] {
    if (self) self->OnHUDUnloaded();
  });
}

void Game::OnHUDUnloaded() {
  if (!hud) return;
  hud->SetProgress(0);
  hud.Reset();
}

// The win comes on the first frame whose time since completion is above WAIT_TIMER.
void Game::UpdateGame(float dt) {
  Framework::UpdateGame(dt);
  if (state != STATE::FINISHED || ticker >= WAIT_TIMER) return;
  ticker += dt;
  if (ticker > WAIT_TIMER) SetWin();
}

// --- rubbing ---

engine::PointerEventData* Game::Rubbing(engine::BaseEventData* data) const {
  return state == STATE::RUGGING ? dynamic_cast<engine::PointerEventData*>(data) : nullptr;
}

void Game::OnPointerDown(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = Rubbing(data);
  if (!pointer) return;
  canDrag = true;
  lastPosition = pointer->pointerPressRaycast.worldPosition;
  if (dirtLayer) dirtLayer->BeginWipe(lastPosition);
}

void Game::OnPointerEnter(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = Rubbing(data);
  if (!pointer) return;
  canDrag = true;
  // Re-entry starts a new rub, so the way travelled outside the area is neither measured nor
  // wiped.
  lastPosition = pointer->pointerCurrentRaycast.worldPosition;
  if (dirtLayer) dirtLayer->BeginWipe(lastPosition);
}

// Every drag event adds the distance from where the rub started (not from
// the event before): lastPosition stays put during a rub.
void Game::OnDrag(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = Rubbing(data);
  if (!pointer || !canDrag) return;
  const engine::Vec3 at = pointer->pointerCurrentRaycast.worldPosition;
  // The gain depends on the number of events as well as the distance: an event 2 units from the
  // start adds 2 * 0.005 = 0.01, so a hundred of them fill the bar.
  progression += glm::distance(lastPosition, at) * SPEED;
  if (dirtLayer) dirtLayer->WipeTo(at);
  UpdateProgress();
  HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

void Game::OnPointerExitOrUp(engine::BaseEventData* data) {
  if (Rubbing(data)) canDrag = false;
}

void Game::UpdateProgress() {
  if (hud) hud->SetProgress(progression);
  if (progression >= 1) SetState(STATE::FINISHED);
}

void Game::SetState(STATE newState) {
  // Keeps a repeated FINISHED from restarting the timer and the burst.
  if (newState == state) return;
  state = newState;
  if (state != STATE::FINISHED) return;
  // The ticker rests at WAIT_TIMER, which keeps the countdown idle until this reset.
  ticker = 0;
  if (ruggedObj && ruggedObj->activeSelf()) ruggedObj->SetActive(false);
  if (pSystem) {
    if (!pSystem->gameObject().activeSelf()) pSystem->gameObject().SetActive(true);
    pSystem->Play();
  }
  if (resultObj && !resultObj->activeSelf()) resultObj->SetActive(true);
}

}  // namespace CleanEraseGame
