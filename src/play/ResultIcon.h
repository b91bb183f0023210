#pragma once
// The win/lose icon of the game view and of the general HUD. Its animator
// plays "Win" or "Lose"; both clips end with an event that calls
// FinishPlayAnimation, which reports the end through OnFinishPlaying.
#include <functional>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class ResultIcon : public engine::Component {
 public:
  // Looked up on creation (the animator on the same object).
  engine::Ref<engine::Animator> animator;
  // Called when the win or lose animation has finished; may be empty.
  std::function<void()> OnFinishPlaying;

  void Awake() override { animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>()); }
  void SetActive(bool value) { gameObject().SetActive(value); }
  // Fires the trigger "Win" or "Lose".
  void PlayAnimation(bool isWin);
  // Called by the end of both animations.
  void FinishPlayAnimation();
};
