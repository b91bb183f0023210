#pragma once
// The target counter of the general HUD: "current/max", shown briefly
// (triggers "show" and "hide") whenever it changes; it hides 2 seconds
// after the last change.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/ui/graphic.h"

class TargetUpdater : public engine::Component {
 public:
  static constexpr float displayTime = 2;  // seconds shown after the last change

  engine::Ref<engine::Text> content;
  engine::Ref<engine::Animator> animator;
  int maxTarget = 4;
  int currentTarget = 0;
  float ticker = 0;

  void SetTarget(int target);
  // Counts on past maxTarget, but the text stays at its last value then.
  void NextTarget();
  void Reset();
  bool IsShowing() const { return showTask.IsRunning(); }

  void OnDisable() override;

 private:
  void RefreshText();
  void StartShowing();
  void Trigger(const char* name);
  engine::Task Showing();
  engine::TaskHandle showTask;
};
