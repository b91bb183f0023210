/*
 * Plays a level by walking drawIndex through drawList, whose entries are shapes or lifts. Each
 * update goes to UpdateOnShape while the current entry is a shape and to UpdateBetweenShapes
 * otherwise. Both step the same state, and its two moving values wait for the pen to report that
 * it is up or down. The guide has its own index, which moves to the next shape as soon as one is
 * complete, while drawIndex may still be on the lift.
 */
#include "games/drawaround/Game.h"

#include "input/InputWrapper.h"
#include "play/GeneralHUD.h"
#include "play/LevelHUD.h"

namespace DrawAround {

void Game::BeginGame(bool isRefresh) {
  Base::BeginGame(isRefresh);
  PushHUD(isRefresh);
  if (drawList.empty()) InitDrawList();
  drawIndex = 0;
  // Must be set before ShowNextGuide and ShapeAt, which use it as the end of the list.
  numDrawIndices = static_cast<int>(drawList.size());
  shapeGuideIndex = drawGuideIndex = -1;
  ShowNextGuide();
  if (pen)
    if (DrawShape* first = ShapeAt(0)) pen->SetPosition(first->GetFirstPosition());
  state = State::UP;
  if (tutorial) tutorial->TriggerTutorial();
}

void Game::PushHUD(bool isRefresh) {
  LevelHUD::Open(GeneralHUD::PATH, isRefresh, [self = engine::Ref<Game>(this)](UIView* view) {
    if (self) self->hud = engine::Ref<UIView>(view);
  });
}

void Game::EndGame(bool isRefresh) {
  Base::EndGame(isRefresh);
  hud.Reset();
  LevelHUD::Close(isRefresh);
}

// Three shapes give 0, -1, 1, -1, 2.
void Game::InitDrawList() {
  drawList.clear();
  for (int i = 0; i < static_cast<int>(shapes.size()); ++i) {
    if (i > 0) drawList.push_back(LIFT);
    drawList.push_back(i);
  }
}

void Game::ShowNextGuide() {
  if (DrawShape* shown = shapeGuideIndex >= 0 ? shapes[shapeGuideIndex].Get() : nullptr) shown->SetGuideActive(false);
  // Steps past lifts to the next real shape; at the list's end no guide is shown.
  ++drawGuideIndex;
  while (drawGuideIndex < numDrawIndices && !ShapeAt(drawGuideIndex)) ++drawGuideIndex;
  shapeGuideIndex = -1;
  if (DrawShape* next = ShapeAt(drawGuideIndex)) {
    next->SetGuideActive(true);
    shapeGuideIndex = drawList[drawGuideIndex];
  }
}

bool Game::IsCompleteLevel() const { return drawIndex >= numDrawIndices && !(pen && pen->HasHit()); }

// The shape of drawList entry `index`, or null for a lift or the list's
// end. An index the scene's shapes do not have counts as a lift.
DrawShape* Game::ShapeAt(int index) const {
  if (index < 0 || index >= numDrawIndices) return nullptr;
  const int shape = drawList[index];
  return shape >= 0 && shape < static_cast<int>(shapes.size()) ? shapes[shape].Get() : nullptr;
}

void Game::UpdateGame(float dt) {
  Base::UpdateGame(dt);
  // Once the level has ended the pen gets no more orders from here.
  if (!pen || HasEnd()) return;
  if (ShapeAt(drawIndex)) UpdateOnShape(dt, InputWrapper::IsTouchOnScreen(0));
  else UpdateBetweenShapes(dt);
}

void Game::UpdateOnShape(float dt, bool touching) {
  switch (state) {
    case State::UP:
      if (touching && !pen->HasHit()) {
        if (tutorial) tutorial->Dismiss();
        state = State::MOVE_DOWN;
        pen->GoDown();
      }
      break;
    case State::MOVE_DOWN:
      // The pen clears its up flag when lowering ends, so drawing cannot start earlier.
      if (!pen->IsUp()) state = State::DOWN;
      break;
    case State::DOWN:
      if (touching && !pen->HasHit()) DrawAlong(dt);
      else Lift();
      break;
    case State::MOVE_UP:
      if (pen->IsUp()) state = State::UP;
      break;
  }
}

// Draws drawSpeed × dt along the current shape; what is left when a shape
// completes goes on to the next one in the same frame unless a lift or the
// list's end comes first, and then the pen lifts.
void Game::DrawAlong(float dt) {
  // At drawSpeed 3 and dt 0.1 this is 0.3; if the shape needs only 0.1 of it, 0.2 carries over.
  float distance = pen->drawSpeed * dt;
  while (DrawShape* shape = ShapeAt(drawIndex)) {
    float remaining = 0;
    if (!shape->Draw(distance, remaining)) {
      pen->SetPosition(shape->GetCurrentPosition());
      return;
    }
    ShowNextGuide();
    // Puts the pen exactly on the end point, where it stays if a lift follows.
    pen->SetPosition(shape->GetLastPosition());
    ++drawIndex;
    distance = remaining;
  }
  Lift();
}

void Game::Lift() {
  state = State::MOVE_UP;
  pen->GoUp();
}

void Game::UpdateBetweenShapes(float dt) {
  switch (state) {
    case State::UP:
      // A lift as the last entry has no shape after it and counts as the end too. The win waits
      // for state UP, so the pen has finished lifting first.
      if (drawIndex >= numDrawIndices - 1) {
        drawIndex = numDrawIndices;
        SetWin();
      } else {
        GlideToNextShape(dt);
      }
      break;
    case State::DOWN: Lift(); break;
    case State::MOVE_UP:
      if (pen->IsUp()) state = State::UP;
      break;
    case State::MOVE_DOWN:
      if (!pen->IsUp()) state = State::DOWN;
      break;
  }
}

void Game::GlideToNextShape(float dt) {
  DrawShape* shape = ShapeAt(drawIndex + 1);
  if (!shape) {  // another lift: nothing to glide to
    ++drawIndex;
    return;
  }
  const engine::Vec2 target = shape->GetFirstPosition(), from = pen->GetPosition();
  const float step = pen->moveSpeed * dt;
  const float left = glm::distance(from, target);
  // This also catches a pen already on the target, which keeps a zero distance out of the division
  // below. At 3 units away with a step of 0.6, the pen covers a fifth of the way.
  if (left <= step) {
    pen->SetPosition(target);
    ++drawIndex;
  } else {
    pen->SetPosition(from + (target - from) * (step / left));
  }
}

}  // namespace DrawAround
