#pragma once
// MCRope: a multiple-choice question answered with a rope. The player
// drags the rope's end from the question point; near an answer (within
// MAX_DISTANCE) it snaps there. Released on the right answer, the
// receiving character (animators[1]) gets "prepare" and the policeman
// (animators[3]) "throw"; on a wrong one that character gets "action".
// Released elsewhere the rope goes back. Everything after that is wired in
// the scene: the characters' animation events call event relays whose
// lists call SendBabyTo, the camera follower and the game's SetWin/SetLose.
//
// The play area's pointer events are bound in the scene to OnPointerDown,
// OnDrag, OnPointerEnter, OnPointerExit and OnPointerUp; positions are the
// screen point through the main camera.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/event_data.h"
#include "games/mcrope/GameItem.h"

namespace MCRopeGame {

class AnswerItem;

class Game : public BaseGame::Game<Game, GameItem> {
 public:
  using Base = ::BaseGame::Game<Game, GameItem>;
  enum Character { PINK_HAIR = 0, YELLOW_HAIR = 1, BLUE_HAIR = 2, POLICEMAN = 3 };
  static constexpr float MAX_DISTANCE = 1.5f;  // snap and grab distance, world units

  // --- scene settings ---
  engine::Ref<engine::LineRenderer> lineRenderer;  // the rope, 2 points, world space
  engine::Ref<AnswerItem> questionPoint;
  std::vector<engine::Ref<AnswerItem>> answers;
  engine::Ref<engine::Transform> Baby;
  std::vector<engine::Ref<engine::Transform>> dummyPos;  // holders, indexed like animators
  std::vector<engine::Ref<engine::Animator>> animators;

  // --- state ---
  engine::Ref<AnswerItem> currentAnswer;
  int animatorIndex = -1;
  bool isTouchInside = false;
  bool isTouchOnQuestionPoint = false;

  void Start() override;
  // Parents the baby to holder `parent` keeping its local placement; shows it.
  void SendBabyTo(int parent);
  void HideOtherPoints();
  void ActiveAll();

  void OnPointerDown(engine::BaseEventData* data);
  void OnDrag(engine::BaseEventData* data);
  void OnPointerEnter(engine::BaseEventData* data);
  void OnPointerExit(engine::BaseEventData* data);
  void OnPointerUp(engine::BaseEventData* data);

  // The same at a world point (z dropped).
  void PressAt(engine::Vec3 position);
  void DragTo(engine::Vec3 position);
  void Release();

 private:
  void SetRopeEnd(const engine::Vec3& position);
  void Trigger(int character, const char* name);
};

}  // namespace MCRopeGame
