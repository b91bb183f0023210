/*
 * Lets the player drag a rope end from the question point to an answer. A press near the question
 * point starts the drag, each move either follows the finger or snaps to an answer in reach, and
 * the release plays the matching animations or puts the rope away. The drag flags, currentAnswer
 * and animatorIndex carry the choice between these steps and are cleared on release.
 */
#include "games/mcrope/Game.h"

#include "games/mcrope/AnswerItem.h"
#include "input/InputWrapper.h"

namespace MCRopeGame {

namespace {

engine::Vec3 WorldPoint(engine::BaseEventData* data) {
  auto* pointer = dynamic_cast<engine::PointerEventData*>(data);
  // Anything but a pointer event counts as the world origin.
  if (!pointer) return engine::Vec3(0);
  return InputWrapper::ConvertToWorldPoint({pointer->position.x, pointer->position.y, 0});
}

}  // namespace

// After every item's creation, so that the answers know their default points.
void Game::Start() {
  if (lineRenderer) {
    // Two points, the fixed start and the moving end; SetRopeEnd does nothing without exactly two.
    lineRenderer->SetPositionCount(2);
    lineRenderer->SetEnabled(false);
  }
  currentAnswer.Reset();
  // No answer is current yet, so this hides every answer's spot.
  HideOtherPoints();
  SendBabyTo(POLICEMAN);
}

void Game::SendBabyTo(int parent) {
  if (parent < 0 || parent >= static_cast<int>(dummyPos.size()) || !dummyPos[parent] || !Baby) return;
  Baby->SetParent(dummyPos[parent].Get(), false);
  if (!Baby->gameObject().activeSelf()) Baby->gameObject().SetActive(true);
}

void Game::HideOtherPoints() {
  for (const engine::Ref<AnswerItem>& answer : answers)
    if (answer && answer != currentAnswer) answer->SetActiveSpot(false);
}

void Game::ActiveAll() {
  for (const engine::Ref<AnswerItem>& answer : answers)
    if (answer) answer->SetActiveSpot(true);
}

void Game::OnPointerDown(engine::BaseEventData* data) { PressAt(WorldPoint(data)); }
void Game::OnDrag(engine::BaseEventData* data) { DragTo(WorldPoint(data)); }
void Game::OnPointerUp(engine::BaseEventData*) { Release(); }

void Game::OnPointerEnter(engine::BaseEventData*) {
  // Enter and exit matter only during a drag; leaving the area pauses it without ending it.
  if (isTouchOnQuestionPoint) isTouchInside = true;
}

void Game::OnPointerExit(engine::BaseEventData*) {
  if (isTouchOnQuestionPoint) isTouchInside = false;
}

void Game::PressAt(engine::Vec3 position) {
  if (HasEnd()) return;
  // Flattened because IsHitItem measures depth as well.
  position.z = 0;
  if (questionPoint && questionPoint->IsHitItem(position)) {
    isTouchOnQuestionPoint = true;
    if (lineRenderer) {
      // Read before MoveTo shifts the question point, as the rope's fixed end must stay at the
      // original place.
      const engine::Vec3 from = questionPoint->position();
      lineRenderer->SetPositions({from, from});
      lineRenderer->startColor = lineRenderer->endColor = questionPoint->lineColor;
      lineRenderer->SetEnabled(true);
    }
    questionPoint->DisableAnimPoint();
    questionPoint->MoveTo(position);
    SetRopeEnd(position);
    ActiveAll();
  }
  isTouchInside = true;
}

void Game::DragTo(engine::Vec3 position) {
  if (!isTouchOnQuestionPoint || !isTouchInside || !questionPoint) return;
  position.z = 0;
  // The choice is worked out afresh on every move, so dragging away from an answer drops it.
  currentAnswer.Reset();
  animatorIndex = -1;
  // The first answer within reach wins when several overlap. Its index also selects the animator
  // for a wrong answer, so both lists must be in the same order.
  for (size_t i = 0; i < answers.size(); ++i)
    if (answers[i] && answers[i]->IsHitItem(position)) {
      currentAnswer = answers[i];
      animatorIndex = static_cast<int>(i);
      break;
    }
  if (!currentAnswer) {
    questionPoint->MoveTo(position);
    SetRopeEnd(position);
    ActiveAll();
    return;
  }
  currentAnswer->DisableAnimPoint();
  // Snapped to the answer, not the finger: a touch 1 unit away still puts the rope end exactly on
  // the point.
  questionPoint->MoveTo(currentAnswer->position());
  SetRopeEnd(currentAnswer->position());
  HideOtherPoints();
}

void Game::Release() {
  if (!isTouchOnQuestionPoint) return;
  if (currentAnswer) {
    if (currentAnswer->isCorrect) {
      // A correct answer animates two fixed characters, a wrong one the character at the answer's
      // index. In both cases the rope stays where it snapped.
      Trigger(YELLOW_HAIR, "prepare");
      Trigger(POLICEMAN, "throw");
    } else {
      Trigger(animatorIndex, "action");
    }
  } else {
    // Let go away from any answer: the question point returns with its hint, ready for another
    // try.
    if (questionPoint) questionPoint->Reset();
    if (lineRenderer) lineRenderer->SetEnabled(false);
  }
  // Cleared only after the triggers have used them; with no current answer, the final call hides
  // all the spots.
  currentAnswer.Reset();
  animatorIndex = -1;
  isTouchInside = isTouchOnQuestionPoint = false;
  HideOtherPoints();
}

void Game::SetRopeEnd(const engine::Vec3& position) {
  if (lineRenderer && lineRenderer->positionCount() == 2) lineRenderer->SetPosition(1, position);
}

void Game::Trigger(int character, const char* name) {
  // The range check also absorbs the -1 that stands for no answer.
  if (character >= 0 && character < static_cast<int>(animators.size()) && animators[character])
    animators[character]->SetTrigger(name);
}

}  // namespace MCRopeGame
