/*
 * Runs one level through PREPARE, READY, PLAYING and RESULT. Beginning the level freezes the
 * physics and waits for the HUD; the first touch after that throws the ball and unfreezes it.
 * Pointer events feed a stroke, and each finished stroke is turned into a ground object.
 * Simulation mode and gravity are global engine settings, so the end of the level has to put them
 * back.
 */
#include "games/basketdraw/Game.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/physics2d.h"
#include "games/basketdraw/BallItem.h"
#include "games/props/DrawnLine.h"
#include "input/InputWrapper.h"
#include "input/PrimaryPointer.h"
#include "localisation/Localization.h"
#include "play/LevelHUD.h"
#include "ui/UIManager.h"

namespace BasketDrawGame {

void Game::BeginGame(bool isRefresh) {
  Base::BeginGame(isRefresh);
  stroke.lineRenderer = lineRenderer;
  stroke.pen =
      pointerPSystem ? engine::Ref<engine::Transform>(&pointerPSystem->transform()) : engine::Ref<engine::Transform>();
  stroke.SetColor(brushColor);
  engine::Physics2D::SetAutoSimulation(false);
  // The old gravity must be saved before it is replaced, since EndGame restores it from here.
  saveGravity = engine::Physics2D::gravity();
  engine::Physics2D::SetGravity(Gravity);
  if (UIManager* views = UIManager::Instance()) {
    // The view may arrive after this game is gone, so the callback holds a Ref and tests it
    // instead of capturing a bare `this`.
    auto loaded = [self = engine::Ref<Game>(this)](UIView* view) {
      if (self) self->OnHUDLoaded(view);
    };
    // A refresh reuses the view already on top; a first start pushes a new one.
    if (isRefresh) views->GetTopView(UILayer::FOREGROUND, loaded);
    else views->PushView(GeneralHUD::PATH, UILayer::FOREGROUND, loaded);
  } else {
    state = STATE::READY;  // no view stack (a bare scene): nothing to wait for
  }
}

void Game::OnHUDLoaded(UIView* view) {
  if (auto* general = dynamic_cast<GeneralHUD*>(view)) {
    hud = engine::Ref<GeneralHUD>(general);
    hud->Reset();
    hud->SetText(Localization::GetTextWithID("UI_TAP_TO_PLAY"));
  }
  // READY is reached whatever kind of view arrived, so a different HUD does not block the level.
  // Touches before this point do not throw the ball.
  state = STATE::READY;
}

void Game::EndGame(bool isRefresh) {
  Base::EndGame(isRefresh);
  engine::Physics2D::SetGravity(saveGravity);
  engine::Physics2D::SetAutoSimulation(true);
  // This drops the reference, unlike `hud->Reset()` in OnHUDLoaded, which calls the HUD's own
  // method.
  hud.Reset();
  LevelHUD::Close(isRefresh);
}

void Game::UpdateGame(float dt) {
  Base::UpdateGame(dt);
  if (state == STATE::READY && InputWrapper::GetTouchDown(0)) SetState(STATE::PLAYING);
}

// Entering a state runs its action. The equality test keeps a repeated request from throwing again
// or reporting a second win.
void Game::SetState(STATE next) {
  if (next == state) return;
  state = next;
  if (next == STATE::PLAYING) Throw();
  else if (next == STATE::RESULT) SetWin();
}

void Game::Throw() {
  if (hud) hud->HideText();
  engine::Physics2D::SetAutoSimulation(true);
  if (!ball) return;
  // Activation comes before the force: BallItem::AddForce does nothing until the ball's Awake has
  // found its body.
  if (!ball->gameObject().activeSelf()) ball->gameObject().SetActive(true);
  ball->AddForce(StartForce);
  AddObject(ball.Get());
}

void Game::OnBallHitDestination() {
  if (explodeFX && ball) {
    explodeFX->transform().SetPosition(ball->transform().position());
    if (!explodeFX->gameObject().activeSelf()) explodeFX->gameObject().SetActive(true);
    explodeFX->Play();
  }
  // Hidden only after the effect has taken the ball's position. The state change that follows is
  // what reports the win.
  if (ball) ball->gameObject().SetActive(false);
  SetState(STATE::RESULT);
}

// --- drawing ---

void Game::OnPointerDown(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  if (!pointer || state != STATE::PLAYING) return;
  stroke.Press(pointer->pointerPressRaycast.worldPosition);
  PlayPen(true);
}

void Game::OnPointerEnter(engine::BaseEventData* data) {
  if (!PrimaryPointer(data) || state != STATE::PLAYING) return;
  PlayPen(true);
  stroke.Start();
}

// Leaving the area pauses the stroke without ending it, and OnPointerEnter starts it again. No
// state test here, so the pen effect stops in any state.
void Game::OnPointerExit(engine::BaseEventData* data) {
  if (!PrimaryPointer(data)) return;
  stroke.Pause();
  PlayPen(false);
}

void Game::OnPointerDrag(engine::BaseEventData* data) {
  if (engine::PointerEventData* pointer = PrimaryPointer(data))
    stroke.Add(pointer->pointerCurrentRaycast.worldPosition);
}

void Game::OnPointerUp(engine::BaseEventData* data) {
  // With canDraw false there is no line to finish, so the release is ignored.
  if (!PrimaryPointer(data) || !stroke.canDraw) return;
  EndLine();
  PlayPen(false);
}

void Game::OnBrushHitColliderObject() { EndLine(); }

// Shared by finger release and the pen hitting terrain. The stroke hands its points to the
// callback, which builds the ground piece under this game's transform; without a template or a
// line renderer no piece is built.
void Game::EndLine() {
  stroke.End([this](const std::vector<engine::Vec3>& points) {
    if (predefinedMeshObj && lineRenderer)
      DrawnLine::CreateGround(*predefinedMeshObj, transform(), *lineRenderer, points, bouncingMaterial);
  });
}

void Game::PlayPen(bool on) {
  if (!pointerPSystem) return;
  if (on) pointerPSystem->Play();
  else pointerPSystem->Stop();
}

}  // namespace BasketDrawGame
