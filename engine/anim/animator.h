#pragma once
// Plays an animator controller on its object: keeps the current state and
// its time, fires transitions on triggers and at clip ends, writes the
// clip's tracks and calls its events (named methods of the components of
// this object) when the time passes them, on the frame it does.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"

namespace engine {

class Animator final : public Component {
 public:
  std::shared_ptr<AnimatorController> controller;
  float speed = 1;

  // Sets a trigger; it stays set until a transition uses it or it is reset.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // Jumps to a state by name (time 0). False when there is no such state.
  bool Play(const std::string& state);

  const std::string& currentStateName() const;
  bool IsInState(const std::string& name) const { return currentStateName() == name; }
  bool IsInTransition() const { return transitionLeft_ > 0; }
  // Seconds into the current state, and that time over the clip's length.
  float stateTime() const { return time_; }
  float normalizedTime() const;

  // The first enabling enters the default state; enabling again keeps the
  // current state and its time.
  void OnEnable() override;
  void Update() override;
  // Advances by `dt` seconds (Update calls it with the frame time).
  void Step(float dt);

 private:
  bool IsSet(const std::string& name) const;
  void Consume(const std::string& name);
  bool TakeTransition(bool atEndOnly);
  void Enter(int state, float transitionDuration);
  void FireEvents(float from, float to);

  int state_ = -1;
  float time_ = 0;
  float transitionLeft_ = 0;
  bool firstFrame_ = true;  // events at time 0 fire on the state's first step
  std::vector<std::string> triggers_;
  std::vector<std::pair<std::string, bool>> bools_;
};

// Registers "engine.Animator" and the controller asset loader.
void RegisterAnimationTypes();

}  // namespace engine
