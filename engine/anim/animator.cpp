#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/bound_event.h"
#include "engine/core/engine.h"
#include "engine/core/type_registry.h"

namespace engine {

static const std::string kNoState;
static constexpr float kTimeEpsilon = 1e-5f;

void Animator::SetTrigger(const std::string& name) {
  if (!IsSet(name)) triggers_.push_back(name);
}
void Animator::ResetTrigger(const std::string& name) { std::erase(triggers_, name); }

void Animator::SetBool(const std::string& name, bool value) {
  for (auto& [n, v] : bools_)
    if (n == name) {
      v = value;
      return;
    }
  bools_.emplace_back(name, value);
}

bool Animator::GetBool(const std::string& name) const {
  for (const auto& [n, v] : bools_)
    if (n == name) return v;
  return false;
}

bool Animator::IsSet(const std::string& name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end() || GetBool(name);
}

void Animator::Consume(const std::string& name) { std::erase(triggers_, name); }

bool Animator::Play(const std::string& state) {
  const int index = controller ? controller->FindState(state) : -1;
  if (index < 0) return false;
  Enter(index, 0);
  return true;
}

const std::string& Animator::currentStateName() const {
  return controller && state_ >= 0 ? controller->states[state_].name : kNoState;
}

float Animator::normalizedTime() const {
  if (!controller || state_ < 0) return 0;
  const float len = controller->states[state_].clip.length;
  return len > 0 ? time_ / len : 1;
}

void Animator::OnEnable() {
  // A new animator starts in its default state. One that is shown again
  // (a view revealed when the view above it is popped, an object toggled
  // off and on) goes on from the state and time it had, so it looks as it
  // did when it was hidden; Play() starts a state over on purpose.
  if (controller && state_ < 0) Enter(controller->defaultState, 0);
}

void Animator::Enter(int state, float transitionDuration) {
  state_ = state;
  time_ = 0;
  transitionLeft_ = transitionDuration;
  firstFrame_ = true;
}

bool Animator::TakeTransition(bool atEndOnly) {
  for (const AnimatorTransition& t : controller->transitions) {
    if (t.from != -1 && t.from != state_) continue;
    if (atEndOnly != t.atEnd) continue;
    if (!t.atEnd && !IsSet(t.trigger)) continue;
    if (!t.trigger.empty()) Consume(t.trigger);
    Enter(t.to, t.duration);
    return true;
  }
  return false;
}

void Animator::FireEvents(float from, float to) {
  const AnimationClip& clip = controller->states[state_].clip;
  const int stateAtStart = state_;
  for (const AnimationEvent& e : clip.events) {
    const bool inside = firstFrame_ ? (e.time >= from && e.time <= to) : (e.time > from && e.time <= to);
    if (!inside) continue;
    CallMethodByName(gameObject(), e.method, e.arg);
    // A handler may have switched state or destroyed us; stop here then.
    if (!IsAlive() || IsDestroyRequested() || state_ != stateAtStart) return;
  }
}

void Animator::Update() { Step(Time::deltaTime()); }

void Animator::Step(float dt) {
  if (!controller || state_ < 0) return;
  TakeTransition(false);
  transitionLeft_ = std::max(0.0f, transitionLeft_ - dt);
  const AnimatorState& s = controller->states[state_];
  const AnimationClip& clip = s.clip;
  const float before = time_;
  time_ += dt * speed * s.speed;
  // Frame times do not add up exactly; a clip that ends within rounding of
  // this step's time ends on this frame.
  if (std::fabs(time_ - clip.length) < kTimeEpsilon) time_ = clip.length;
  if (clip.loop && clip.length > 0) {
    // Events of every cycle passed in this step.
    float from = before;
    while (time_ >= clip.length) {
      FireEvents(from, clip.length);
      time_ -= clip.length;
      from = 0;
      firstFrame_ = true;
    }
    FireEvents(from, time_);
    firstFrame_ = false;
    clip.Apply(gameObject(), time_);
    return;
  }
  const float clamped = std::min(time_, clip.length);
  clip.Apply(gameObject(), clamped);
  const int stateBefore = state_;
  FireEvents(before, clamped);
  firstFrame_ = false;
  if (state_ == stateBefore && time_ >= clip.length) TakeTransition(true);
}

void RegisterAnimationTypes() {
  RegisterComponent<Animator>("engine.Animator")
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed);
  RegisterAnimationAssetLoaders();
}

}  // namespace engine
