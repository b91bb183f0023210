/*
 * Switches a component in and out of the engine's per-frame lists as its enabled flag changes, and
 * starts tasks in the current engine's scheduler with the component as their owner.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name; }

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !IsDestroyRequested();
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // The flag is stored either way, but nothing more happens before Awake or while the object is
  // inactive.
  if (!owner_->activeInHierarchy() || !awoken_) return;
  Engine& engine = Engine::Current();
  if (enabled) {
    // Set before OnEnable, so an OnEnable that disables its own component still gets the matching
    // OnDisable.
    enabledCalled_ = true;
    engine.RegisterActive(this);
    if (!started_) engine.QueueStart(this);
    OnEnable();
  } else if (enabledCalled_) {
    enabledCalled_ = false;
    engine.UnregisterActive(this);
    OnDisable();
  }
}

TaskHandle Component::StartTask(Task task) { return Engine::Current().tasks().Start(std::move(task), this); }

void Component::StopTask(const TaskHandle& handle) { Engine::Current().tasks().Stop(handle); }

void Component::StopAllTasks() { Engine::Current().tasks().StopOwner(this); }

}  // namespace engine
