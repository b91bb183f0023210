/*
 * Takes the level from drawn stroke to win. The pointer handlers collect points in the local frame
 * of the preview line; BuildLegs hands them to the Character and clears the preview, whether the
 * stroke ends by release or by length. UpdateGame turns the hub's x into progress between strokes.
 * BeginGame replaces the global gravity and EndGame puts it back, so the two must be paired.
 */
#include "games/legspin/Game.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics3d/physics.h"
#include "engine/ui/event_data.h"
#include "games/legspin/Character.h"
#include "games/legspin/Legs.h"
#include "play/GeneralHUD.h"
#include "play/LevelHUD.h"
#include "sound/HapticFeedback.h"

namespace LegSpinGame {

namespace {

// The pointer record of the first finger or the mouse; nullptr for anything else.
engine::PointerEventData* PrimaryPointer(engine::BaseEventData* data) {
  auto* pointer = dynamic_cast<engine::PointerEventData*>(data);
  return pointer && pointer->pointerId <= 0 ? pointer : nullptr;
}

float AngleBetween(const engine::Vec3& a, const engine::Vec3& b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la == 0 || lb == 0) return 0;  // no direction: no turn
  // Rounding can push the dot product of two unit vectors just past ±1, where acos gives NaN.
  return std::acos(std::clamp(glm::dot(a / la, b / lb), -1.0f, 1.0f));
}

}  // namespace

void Game::Awake() {
  Base::Awake();
  // Without a lineRenderer this stays unset, and both press and drag return early, so nothing can
  // be drawn.
  if (lineRenderer) dummyTransform = engine::Ref<engine::Transform>(&lineRenderer->transform());
}

float Game::HubX() const { return character && character->legs ? character->legs->transform().position().x : 0; }

void Game::BeginGame(bool isRefresh) {
  Base::BeginGame(isRefresh);
  LevelHUD::Open(GeneralHUD::PATH, isRefresh, [self = engine::Ref<Game>(this)](UIView* view) {
    if (self) self->hud = engine::Ref<UIView>(view);
  });
  isGameStarted = true;
  saveGravity = engine::Physics::gravity();
  engine::Physics::SetGravity({0, GRAVITY, 0});
  // Measured once, with the hub at its start; 0 switches the progress bar off in UpdateGame, which
  // divides by it.
  maxDistance = winPoint ? winPoint->position().x - HubX() : 0;
  if (tutorial) tutorial->TriggerTutorial();
}

void Game::EndGame(bool isRefresh) {
  Base::EndGame(isRefresh);
  hud.Reset();
  LevelHUD::Close(isRefresh);
  engine::Physics::SetGravity(saveGravity);
}

void Game::UpdateGame(float dt) {
  Base::UpdateGame(dt);
  // With maxDistance 40 and the hub 30 short of the finish, progress is 1 − 30/40 = 0.25.
  if (isGameStarted && saveTimeScale <= 0 && progressBar && winPoint && maxDistance != 0)
    progressBar->SetProgress(1 - (winPoint->position().x - HubX()) / maxDistance);
}

void Game::TriggerWin() {
  if (HasEnd()) return;
  if (character) character->TriggerWin();
  // Keeps later presses from starting a stroke and stops UpdateGame from overwriting the full bar
  // set below.
  isGameStarted = false;
  SetWin();
  if (progressBar) progressBar->SetProgress(1);
}

// --- drawing ---

void Game::OnPointerDown(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  if (!pointer || !isGameStarted || !dummyTransform) return;
  isTouchDown = true;
  points.clear();
  // The frame moves to the press point before the first drag is converted, so the stroke is
  // relative to where it began.
  dummyTransform->SetPosition(pointer->pointerPressRaycast.worldPosition);
  lastPos = engine::Vec3(0);  // the press is the frame's origin
  points.push_back(lastPos);
  pointCount = 1;
  saveTimeScale = engine::Time::timeScale();
  if (tutorial) tutorial->Dismiss();
}

void Game::OnPointerEnter(engine::BaseEventData* data) {
  if (PrimaryPointer(data) && isGameStarted) isTouchDown = true;
}

void Game::OnPointerExit(engine::BaseEventData* data) {
  if (PrimaryPointer(data) && isGameStarted) isTouchDown = false;
}

void Game::OnPointerDrag(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  if (!pointer || !isTouchDown || !dummyTransform) return;
  const engine::Vec3 p = dummyTransform->InverseTransformPoint(pointer->pointerCurrentRaycast.worldPosition);
  // The second point is taken whatever its direction, since there is no earlier segment to compare
  // with; it sets the first lastDirection.
  if (pointCount < 2) {
    AddPoint(p, p - lastPos);
  } else if (const engine::Vec3 c = p - lastPos; AngleBetween(lastDirection, c) > MIN_ANGLE) {
    // After a segment along (1, 0), a move of (1, 0.02) turns about 0.02 rad and is stored; (1,
    // 0.005) is below MIN_ANGLE and just shifts the preview's tip.
    AddPoint(p, c);
    if (pointCount > MAX_POINTS) {
      BuildLegs();
      isTouchDown = false;
    }
  } else if (lineRenderer && pointCount <= lineRenderer->positionCount()) {
    lineRenderer->SetPosition(pointCount - 1, p);
  }
  HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

void Game::OnPointerUp(engine::BaseEventData* data) {
  if (!PrimaryPointer(data) || !isGameStarted || pointCount < 1) return;
  isTouchDown = false;
  if (pointCount >= 2) {
    if (pointCount == 2 && glm::distance(points[0], points[1]) < MIN_TWO_POINT_LENGTH) return;
    BuildLegs();
  }
  engine::Time::SetTimeScale(saveTimeScale);
  saveTimeScale = 0;
}

void Game::AddPoint(const engine::Vec3& p, const engine::Vec3& direction) {
  lastDirection = direction;
  lastPos = p;
  points.push_back(p);
  ++pointCount;
  RedrawPreview();
}

void Game::BuildLegs() {
  if (character) character->UpdateMesh(points);
  ClearPreview();
}

void Game::RedrawPreview() {
  if (!lineRenderer) return;
  lineRenderer->SetPositionCount(pointCount);
  lineRenderer->SetPositions(points);
}

void Game::ClearPreview() {
  if (lineRenderer) lineRenderer->SetPositionCount(0);
  // points keeps its contents; the next press clears it.
  pointCount = 0;
}

}  // namespace LegSpinGame
