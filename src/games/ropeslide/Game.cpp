/*
 * Edits the rope as a list of points while it is dragged, then sends the monkeys down the finished
 * list. The pointer handlers pass world points to PressAt, DragTo and Release, which act only in
 * DRAG_ROPE; UpdateGame moves monkeys only in GOING_DOWN, which Release sets. Each drag step moves
 * the handle first, then lets the rocks add corners or stop it, then tries to drop a corner.
 * Monkeys report arrivals and hits back here, where the outcome is settled.
 */
#include "games/ropeslide/Game.h"

#include "engine/physics2d/physics2d.h"
#include "games/ropeslide/Monkey.h"
#include "games/ropeslide/Shape.h"
#include "input/InputWrapper.h"
#include "play/GeneralHUD.h"
#include "play/LevelHUD.h"
#include "sound/HapticFeedback.h"
#include "sound/SoundSystem.h"

namespace RopeSlide {

namespace {

engine::Vec3 Flat(engine::Vec3 p) {
  p.z = 0;
  return p;
}

// The finger's point on the play plane. A drag reaches the handle also
// while the finger is off the handle's collider, so the position comes from
// the screen, not from what the pointer hits.
engine::Vec3 WorldPoint(const engine::PointerEventData& pointer) {
  return InputWrapper::ConvertToWorldPoint({pointer.position.x, pointer.position.y, 0});
}

void PlayRandom(SoundId from, SoundId to) {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlayRandomSFX(from, to);
}

}  // namespace

void Game::Awake() {
  Base::Awake();
  std::vector<Shape*> foundShapes;
  gameObject().GetComponentsInChildren<Shape>(foundShapes, true);
  for (Shape* shape : foundShapes) shapes.emplace_back(shape);
  std::vector<Monkey*> foundMonkeys;
  gameObject().GetComponentsInChildren<Monkey>(foundMonkeys, true);
  for (Monkey* monkey : foundMonkeys) {
    monkeys.emplace_back(monkey);
    monkey->OnReachTargetPosition = [self = engine::Ref<Game>(this)](Monkey& arrived) {
      if (self) self->OnMonkeyReachEndPlatform(arrived);
    };
  }
}

void Game::BeginGame(bool isRefresh) {
  Base::BeginGame(isRefresh);
  // The old gravity must be read before the new one is set, since EndGame puts it back from
  // saveGravity.
  saveGravity = engine::Physics2D::gravity();
  engine::Physics2D::SetGravity(gameGravity);
  hud.Reset();
  LevelHUD::Open(GeneralHUD::PATH, isRefresh, [self = engine::Ref<Game>(this)](UIView* view) {
    if (self) self->OnHUDLoaded(view);
  });
}

void Game::OnHUDLoaded(UIView* view) {
  if (!dynamic_cast<GeneralHUD*>(view)) return;
  hud = engine::Ref<UIView>(view);
  hudView()->Reset();
  hudView()->SetTarget(MaxTarget);
}

GeneralHUD* Game::hudView() const { return dynamic_cast<GeneralHUD*>(hud.Get()); }

void Game::EndGame(bool isRefresh) {
  Base::EndGame(isRefresh);
  engine::Physics2D::SetGravity(saveGravity);
  hud.Reset();
  LevelHUD::Close(isRefresh);
}

// Monkeys move only while a finger is held: lifting it freezes them all.
void Game::UpdateGame(float dt) {
  Base::UpdateGame(dt);
  if (!InputWrapper::IsTouchOnScreen(0) || state != STATE::GOING_DOWN) return;
  if (currentMonkey < static_cast<int>(monkeys.size())) {
    if (ticker > 0) ticker -= dt;
    if (ticker <= 0) {
      // ticker starts at 0, so the first monkey leaves on the first held frame. Overshoot is
      // dropped: at 0.1 s a frame the wait runs 0.25, 0.15, 0.05, -0.05, and the next monkey
      // leaves after 0.3 s.
      ticker = NEXT_TIMER;
      SendNextMonkey();
    }
  }
  // A step can end in OnMonkeyReachEndPlatform while this loop runs, so that method must not add
  // or remove entries in monkeys.
  for (const engine::Ref<Monkey>& monkey : monkeys)
    if (monkey) monkey->UpdatePosition(dt);
}

void Game::SendNextMonkey() {
  const engine::Ref<Monkey> monkey = monkeys[currentMonkey++];
  if (monkey) monkey->StartMovingTo(positions);
  HapticFeedback::Generate(UIFeedbackType::ImpactLight);
  PlayRandom(ExSoundIDs::SFX_COLLECT_ITEM_1, ExSoundIDs::SFX_COLLECT_ITEM_4);
}

// --- rope editing ---

void Game::OnStartPointDown(engine::BaseEventData* data) {
  if (auto* pointer = dynamic_cast<engine::PointerEventData*>(data)) PressAt(WorldPoint(*pointer));
}

void Game::OnPointerEnter(engine::BaseEventData*) {
  if (state == STATE::DRAG_ROPE) canMove = true;
}

void Game::OnDrag(engine::BaseEventData* data) {
  if (auto* pointer = dynamic_cast<engine::PointerEventData*>(data)) DragTo(WorldPoint(*pointer));
}

void Game::OnPointerUp(engine::BaseEventData*) { Release(); }

void Game::PressAt(engine::Vec3 position) {
  position = Flat(position);
  if (state != STATE::DRAG_ROPE || !startPoint) return;
  if (glm::distance(position, Flat(startPoint->position())) > MAX_TOUCH_DISTANCE) return;
  canMove = true;
  // The first press takes the fixed start from the handle's position, so this must come before the
  // handle moves to the finger. Later presses replace the last point and keep the wrapped corners.
  if (positions.empty()) positions = {Flat(startPoint->position()), position};
  else positions.back() = position;
  UpdateLines();
  startPoint->SetPosition(position);
}

void Game::DragTo(engine::Vec3 position) {
  if (state != STATE::DRAG_ROPE || !canMove || positions.empty()) return;
  MoveHandle(Flat(position));
  CheckContactShapes();
  CheckRemovePosition();
  // Measured from the rope's last point, not the finger, because a rock may have stopped the
  // handle short. At a distance of 0.8 the rope keeps its action colour but still snaps on
  // release.
  const bool nearEnd = endPoint && glm::distance(positions.back(), Flat(endPoint->position())) <= MAX_DISTANCE;
  SetRopeColor(nearEnd ? ropeFinishColor : ropeInActionColor);
}

void Game::Release() {
  if (state != STATE::DRAG_ROPE) return;
  canMove = false;
  if (positions.empty() || !endPoint) return;
  const engine::Vec3 end = Flat(endPoint->position());
  if (glm::distance(positions.back(), end) > MAX_SNAP_DISTANCE) return;
  MoveHandle(end);
  SetRopeColor(ropeFinishColor);
  state = STATE::GOING_DOWN;
}

// The handle, the rope's last entry and the line's last point move together.
void Game::MoveHandle(const engine::Vec3& position) {
  if (startPoint) startPoint->SetPosition(position);
  // back() needs a rope with at least one point; the callers check this first.
  positions.back() = position;
  if (lineRenderer && lineRenderer->positionCount() == static_cast<int>(positions.size()))
    lineRenderer->SetPosition(lineRenderer->positionCount() - 1, position);
  else UpdateLines();
}

// Only the first rock in scene order that has something to say about the
// rope's last segment changes the rope in one drag event.
void Game::CheckContactShapes() {
  if (positions.size() < 2) return;
  const engine::Vec3 prev = positions[positions.size() - 2];
  const engine::Vec3 last = positions.back();
  for (const engine::Ref<Shape>& shape : shapes) {
    if (!shape) continue;
    // Clears the stop left by an earlier drag, which the check below would otherwise take for a
    // new one.
    shape->ResetIntersect();
    if (auto corners = shape->GetContactPoints(prev, last)) {
      // The first corner takes the handle's place and the handle goes back on at the end: start,
      // handle with corners A and B becomes start, A, B, handle.
      positions.back() = corners->front();
      positions.insert(positions.end(), corners->begin() + 1, corners->end());
      positions.push_back(last);
      break;
    }
    if (shape->IntersectPoint() != engine::Vec3(0)) {
      MoveHandle(shape->IntersectPoint());
      break;
    }
  }
  // Added corners change the point count, so the line is rebuilt; a mere handle move was already
  // drawn by MoveHandle.
  if (!lineRenderer || lineRenderer->positionCount() != static_cast<int>(positions.size())) UpdateLines();
}

// Looks at the last three points, a, m and b. The first rock that has m as a corner decides alone,
// so one drag step drops at most one corner.
void Game::CheckRemovePosition() {
  if (positions.size() < 3) return;
  const size_t n = positions.size();
  const engine::Vec3 a = positions[n - 3], m = positions[n - 2], b = positions[n - 1];
  for (const engine::Ref<Shape>& shape : shapes) {
    if (!shape || !shape->IncludedPoint(m)) continue;
    if (!shape->IsCrossedShape(a, b, m)) {
      positions.erase(positions.end() - 2);
      UpdateLines();
    }
    return;
  }
}

void Game::UpdateLines() {
  if (!lineRenderer) return;
  lineRenderer->SetPositionCount(static_cast<int>(positions.size()));
  lineRenderer->SetPositions(positions);
}

void Game::SetRopeColor(const engine::Color& color) {
  if (!lineRenderer) return;
  if (engine::Material* material = lineRenderer->material()) material->SetColor("_Color", color);
}

// --- outcome ---

void Game::OnMonkeyReachEndPlatform(Monkey& monkey) {
  // Counted first, so arrival n stands n * 0.5 units from the platform point along x: the third at
  // 1.5.
  ++targetCount;
  if (endPlatformPostion)
    monkey.transform().SetPosition(endPlatformPostion->position() + MONKEY_OFFSET * static_cast<float>(targetCount));
  if (gorrillaAnimator) gorrillaAnimator->SetTrigger("happy");
  if (GeneralHUD* view = hudView()) view->NextTarget();
  PlayRandom(ExSoundIDs::SFX_COLLECT_ITEM_1, ExSoundIDs::SFX_COLLECT_ITEM_4);
  if (targetCount + monkeysGetHit == static_cast<int>(monkeys.size())) {
    if (targetCount >= MaxTarget) SetWin();
    else SetLose();
  } else {
    HapticFeedback::Generate(UIFeedbackType::ImpactLight);
  }
}

void Game::OnMonkeyHitObstacle(Monkey&) {
  HapticFeedback::Generate(UIFeedbackType::Warning);
  PlayRandom(ExSoundIDs::SFX_IMPACT_HARD_1, ExSoundIDs::SFX_IMPACT_HARD_3);
  ++monkeysGetHit;
  // With 7 monkeys and a MaxTarget of 5, two hits leave 5 and play goes on; the third leaves 4 and
  // loses.
  if (static_cast<int>(monkeys.size()) - monkeysGetHit < MaxTarget) SetLose();
}

}  // namespace RopeSlide
