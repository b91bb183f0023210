/*
 * Runs the level as a state machine that the frame update and the pointer events both drive
 * through SetState. UpdateGame advances the camera flights and turns the tools, while the pointer
 * handlers move drawPosition, from which UpdateTargetData casts the ray that places the tool and
 * paints. A visited nail goes from ZOOM_IN to CUTTING_NAILS, then alternates between SWITCH_LAYER
 * and DRAWING until its layers run out. fingerIndex and layerIndex hold the progress, and nextPos
 * keeps the last flight's goal as the start of the next.
 */
#include "games/manicure/Game.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "games/manicure/DrawCanvas.h"
#include "games/manicure/NailItem.h"
#include "games/manicure/NailPainter.h"
#include "games/manicure/NailPartsHandler.h"
#include "input/InputWrapper.h"
#include "play/GeneralHUD.h"
#include "play/LevelHUD.h"
#include "sound/HapticFeedback.h"

namespace ManicureGame {

namespace {

// Gives null for other event types, for null data and for pointer ids above 0, so the handlers
// need just one test.
engine::PointerEventData* PrimaryPointer(engine::BaseEventData* data) {
  auto* pointer = dynamic_cast<engine::PointerEventData*>(data);
  return pointer && pointer->pointerId <= 0 ? pointer : nullptr;
}

// Penner's quadratic ease-in-out, per component.
engine::Vec3 EaseInOutQuad(const engine::Vec3& start, const engine::Vec3& end, float t) {
  // s runs from 0 to 2 and the two halves meet at s = 1. For t = 0.75, s is 1.5 and the result
  // lies 1.75 halves, or 87.5% of the way, from start.
  const float s = 2 * t;
  const engine::Vec3 half = (end - start) / 2.0f;
  if (s < 1) return start + half * (s * s);
  return start - half * ((s - 1) * (s - 3) - 1);
}

}  // namespace

// --- life cycle ---

void Game::BeginGame(bool isRefresh) {
  Framework::BeginGame(isRefresh);
  PushHud(isRefresh);
  if (painter) AddObject(painter.Get());  // hidden until a layer is painted, so not found with the others
  for (size_t i = 0; i < nails.size() && i < nailParts.size(); ++i)
    if (nails[i] && nails[i]->IsAutoFinished && nailParts[i]) nailParts[i]->gameObject().SetActive(false);
  colliderLayer = engine::LayerMask::NameToLayer("Collider");
  mainCamera = engine::Ref<engine::Camera>(engine::Camera::main());
  drawPosition = engine::Vec3(0);
  maxDistance = 0;
}

void Game::EndGame(bool isRefresh) {
  Framework::EndGame(isRefresh);
  hud.Reset();
  LevelHUD::Close(isRefresh);
}

void Game::PushHud(bool isRefresh) {
  LevelHUD::Open(GeneralHUD::PATH, isRefresh, [self = engine::Ref<Game>(this)](UIView* view) {
    if (self) self->hud = engine::Ref<UIView>(view);
  });
}

// --- frames ---

void Game::UpdateGame(float dt) {
  Framework::UpdateGame(dt);
  switch (state) {
    case STATE::IDLE:
      if (InputWrapper::GetTouchDown(0)) SetState(STATE::ZOOM_IN);
      break;
    case STATE::ZOOM_IN:
      if (FlightStep(dt)) {
        // EnterZoomIn left fingerIndex one below the nail flown to; it must be raised before
        // SetState, whose CUTTING_NAILS case looks up the current nail.
        ++fingerIndex;
        SetState(STATE::CUTTING_NAILS);
      }
      break;
    case STATE::ZOOM_OUT:
      if (FlightStep(dt)) SetState(STATE::ZOOM_IN);
      break;
    case STATE::FINISH_ALL:
      if (FlightStep(dt)) SetState(STATE::WIN);
      break;
    case STATE::SWITCH_LAYER:
    case STATE::REMOVE_MASK:
    case STATE::DRAWING:
    case STATE::CUTTING_NAILS:
      TurnTools(dt);
      if (engine::Input::Get().GetKeyDown("space")) SetState(STATE::SWITCH_LAYER);
      break;
    case STATE::WIN: break;
  }
}

bool Game::FlightStep(float dt) {
  if (ticker >= zoomingTimer) return true;
  // The clamp makes the last step land exactly on the goal: with a timer of 0.5, 0.48 + 0.1
  // becomes 0.5 and t is 1.
  ticker = std::min(ticker + dt, zoomingTimer);
  const float t = zoomingTimer > 0 ? ticker / zoomingTimer : 1;
  if (mainCamera) {
    mainCamera->transform().SetPosition(EaseInOutQuad(currentPos, nextPos, t));
    mainCamera->transform().SetRotation(engine::QuatLerp(curQuaternion, nextQuaternion, t));
  }
  return ticker >= zoomingTimer;
}

void Game::FlyTo(const engine::Transform* spot) {
  // Without a spot the old goal stands; as the callers have just copied it to the start, the
  // camera then stays in place for the flight.
  if (!spot) return;
  nextPos = spot->position();
  nextQuaternion = spot->rotation();
}

void Game::TurnTools(float dt) {
  // At dt = 0.016 the tool makes 16% of the turn that remains; the cap keeps frames longer than
  // 0.1 s from overshooting.
  const float t = std::min(dt * PEN_ROTATE_RATE, 1.0f);
  if (PenShown()) painter->transform().SetRotation(glm::slerp(painter->transform().rotation(), nextPainterRotation, t));
  if (CutterShown()) nailCutter->SetRotation(glm::slerp(nailCutter->rotation(), nextPainterRotation, t));
}

// --- states ---

void Game::SetState(STATE newState) {
  if (newState == state) return;
  // Assigned before the entry code runs, because that code may call SetState again:
  // EnterSwitchLayer can move straight on to DRAWING, and the inner call's state must be the one
  // that remains.
  state = newState;
  switch (state) {
    case STATE::ZOOM_IN: EnterZoomIn(); break;
    case STATE::ZOOM_OUT:
      if (canvasRenderer) canvasRenderer->EndDraw();
      if (NailItem* nail = CurrentNail()) nail->StopDrawing();
      ShowTouchZone(false);
      ShowPen(false);
      drawPosition = engine::Vec3(0);
      maxDistance = 0;
      ticker = 0;
      currentPos = nextPos;
      curQuaternion = nextQuaternion;
      FlyTo(cameraPosition.empty() ? nullptr : cameraPosition[0].Get());
      break;
    case STATE::SWITCH_LAYER: EnterSwitchLayer(); break;
    case STATE::DRAWING:
      if (canvasRenderer) canvasRenderer->BeginDraw();
      if (NailItem* nail = CurrentNail()) nail->BeginDraw();
      // The drag that finished the trimming or the last layer does not carry over: the pointer has
      // to press or enter again before it paints.
      isDragging = false;
      ShowTouchZone(true);
      ShowCutter(false);
      // The tool has to be shown before UpdateTargetData, which places and turns only a visible
      // tool.
      ShowPen(true);
      UpdateTargetData(true);
      break;
    case STATE::CUTTING_NAILS:
      // touchZone changes only here, so during ZOOM_OUT it is still the old nail's area that gets
      // hidden.
      if (NailItem* nail = CurrentNail()) touchZone = nail->touchZone;
      ShowTouchZone(true);
      currentNailParts = static_cast<size_t>(fingerIndex) < nailParts.size() ? nailParts[fingerIndex]
                                                                             : engine::Ref<NailPartsHandler>();
      if (currentNailParts) currentNailParts->SetActive(true);
      ShowCutter(true);
      UpdateTargetData(true);
      break;
    case STATE::FINISH_ALL:
      ShowTouchZone(false);
      ShowPen(false);
      ticker = 0;
      currentPos = nextPos;
      curQuaternion = nextQuaternion;
      FlyTo(cameraPosition.empty() ? nullptr : cameraPosition[0].Get());
      break;
    case STATE::WIN: SetWin(); break;
    case STATE::IDLE:
    case STATE::REMOVE_MASK: break;
  }
}

void Game::EnterZoomIn() {
  // -1 tells EnterSwitchLayer that this nail's trimming is still to come.
  layerIndex = -1;
  ticker = 0;
  int k = fingerIndex + 1;
  while (k < static_cast<int>(nails.size()) && (!nails[k] || nails[k]->ShouldByPass)) ++k;
  // Passing this test also proves that cameraPosition[0] exists, which is read below.
  if (k >= static_cast<int>(nails.size()) || static_cast<size_t>(k + 1) >= cameraPosition.size()) {
    SetState(STATE::FINISH_ALL);
    return;
  }
  // If fingerIndex is 0 and nail 1 is bypassed, k becomes 2: fingerIndex is set to 1, the camera
  // flies to cameraPosition[3], and the end of the flight raises fingerIndex to 2.
  fingerIndex = k - 1;
  const engine::Transform* overview = cameraPosition[0].Get();
  if ((k == 0 || nextPos == engine::Vec3(0)) && overview) {
    currentPos = overview->position();
    curQuaternion = overview->rotation();
  } else {
    currentPos = nextPos;
    curQuaternion = nextQuaternion;
  }
  FlyTo(cameraPosition[k + 1].Get());
}

void Game::EnterSwitchLayer() {
  targetTexcoord = engine::Vec2(0);
  drawPosition = engine::Vec3(0);
  countTouchUpCount = 0;
  maxDistance = 0;
  if (currentNailParts) currentNailParts->SetActive(false);
  currentNailParts.Reset();
  NailItem* nail = CurrentNail();
  // Must come before SetupLayer: it makes the finished layer's fill opaque and lets go of it, and
  // would do the same to the new layer's fill if called later.
  if (nail) nail->StopDrawing();
  if (canvasRenderer) canvasRenderer->EndDraw();
  // True once per nail. With skipLayers = 1 and three layers, the index goes from -1 to 1, then 2,
  // and at 3 the nail is finished.
  if (layerIndex++ == -1 && nail) {  // the trimming has just ended
    if (canvasRenderer) canvasRenderer->SetPaintLayers(nail->paintLayers);
    layerIndex = nail->skipLayers;
  }
  if (nail && layerIndex < nail->LayerCount()) {
    if (canvasRenderer) canvasRenderer->SetMaskIndex(layerIndex);
    nail->SetupLayer(layerIndex);
    SetState(STATE::DRAWING);
    if (painter) painter->SetColor(nail->paintLayers[layerIndex].color);
    return;
  }
  // If all the nails left are bypassed, the flight out still runs and EnterZoomIn then turns to
  // FINISH_ALL.
  SetState(fingerIndex + 1 < static_cast<int>(nails.size()) ? STATE::ZOOM_OUT : STATE::FINISH_ALL);
}

// --- tools ---

NailItem* Game::CurrentNail() const {
  return fingerIndex >= 0 && static_cast<size_t>(fingerIndex) < nails.size() ? nails[fingerIndex].Get() : nullptr;
}

void Game::ShowTouchZone(bool shown) {
  if (touchZone) touchZone->gameObject().SetActive(shown);
}
void Game::ShowPen(bool shown) {
  if (painter) painter->gameObject().SetActive(shown);
}
void Game::ShowCutter(bool shown) {
  if (nailCutter) nailCutter->gameObject().SetActive(shown);
}
bool Game::PenShown() const { return painter && painter->gameObject().activeSelf(); }
bool Game::CutterShown() const { return nailCutter && nailCutter->gameObject().activeSelf(); }

bool Game::CurrentPartsPass() { return currentNailParts && currentNailParts->CheckPass(); }

engine::Vec3 Game::ToTouchZone(const engine::Vec3& world) const {
  return touchZone ? touchZone->InverseTransformPoint(world) : world;
}

void Game::UpdateTargetData(bool skipRender) {
  if (!mainCamera) return;
  // drawPosition is local to the touch area, so it is brought into world space before the ray is
  // cast from the camera through it.
  const engine::Vec3 w = touchZone ? touchZone->TransformPoint(drawPosition) : drawPosition;
  const engine::Vec3 c = mainCamera->transform().position();
  engine::RaycastHit hit;
  const uint32_t mask = colliderLayer >= 0 ? (1u << colliderLayer) : 0u;
  if (engine::Physics::Raycast(c, w - c, hit, MAX_RAY_CAST_DISTANCE, mask)) {
    targetPosition = hit.point;
    targetNormal = hit.normal;
    // With no earlier point in this layer, the stroke starts and ends at the hit instead of
    // running in from the texture's corner.
    if (targetTexcoord == engine::Vec2(0)) targetTexcoord = hit.textureCoord;
    if (!skipRender) {
      if (canvasRenderer) canvasRenderer->Draw(targetTexcoord, hit.textureCoord);
      HapticFeedback::Generate(UIFeedbackType::ImpactLight);
    }
    // Also kept when nothing is painted, so the placing call on entering DRAWING supplies the
    // first stroke's start. A miss leaves it unchanged.
    targetTexcoord = hit.textureCoord;
    if (painter) painter->SetDraw(true);
  } else {
    if (painter) painter->SetDraw(false);
    // Off the nail, the tool floats at the touch point itself and takes the direction to the
    // camera as its normal.
    targetPosition = w;
    targetNormal = c - w;
  }
  if (PenShown()) painter->transform().SetPosition(targetPosition);
  if (CutterShown()) nailCutter->SetPosition(targetPosition);
  const engine::Vec3 right = mainCamera->transform().right();
  const engine::Quat facing = engine::QuatLookRotation(targetNormal, {0, 1, 0});
  if (PenShown()) nextPainterRotation = engine::QuatAngleAxis(PEN_SKEW_ANGLE, right) * facing;
  else if (CutterShown()) nextPainterRotation = engine::QuatAngleAxis(CUTTER_SKEW_ANGLE, right) * facing;
}

// --- input ---

void Game::OnPointerDown(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  if (!pointer) return;
  touchPosition = ToTouchZone(pointer->pointerPressRaycast.worldPosition);
  // With the tool at 0.1 and the finger at 0.3 the offset is -0.2, so moving the finger to 0.35
  // puts the tool at 0.15.
  drawOffset = drawPosition - touchPosition;  // the tool keeps its place and follows the finger's movement
  isDragging = true;
}

void Game::OnPointerDrag(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  if (!pointer || !isDragging) return;
  touchPosition = ToTouchZone(pointer->pointerCurrentRaycast.worldPosition);
  drawPosition = touchPosition + drawOffset;
  UpdateTargetData(state != STATE::DRAWING);
  // Keeps the farthest reach, so dragging back towards the origin, or lifting after a short
  // stroke, loses nothing.
  if (state != STATE::CUTTING_NAILS) maxDistance = std::max(maxDistance, glm::length(drawPosition));
  else if (CurrentPartsPass()) SetState(STATE::SWITCH_LAYER);
}

void Game::OnPointerUp(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  if (!pointer || !isDragging) return;
  touchPosition = ToTouchZone(pointer->pointerCurrentRaycast.worldPosition);
  drawPosition = touchPosition + drawOffset;
  isDragging = false;
  if (state == STATE::DRAWING) {
    // A release before the limit is passed is not counted, since && stops before the increment.
    if (maxDistance > MAX_DISTANCE && ++countTouchUpCount >= MAX_BRUSH_UP_COUNT) SetState(STATE::SWITCH_LAYER);
  } else if (state == STATE::CUTTING_NAILS && CurrentPartsPass()) {
    SetState(STATE::SWITCH_LAYER);
  }
}

void Game::OnPointerEnter(engine::BaseEventData* data) {
  if (PrimaryPointer(data)) isDragging = true;
}
void Game::OnPointerExit(engine::BaseEventData* data) {
  // Ends the drag without counting a release: OnPointerUp ignores a lift that comes while
  // isDragging is false.
  if (PrimaryPointer(data)) isDragging = false;
}

}  // namespace ManicureGame
