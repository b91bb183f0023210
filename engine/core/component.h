#pragma once
// Components: behaviour attached to a scene object. The engine calls the
// hooks below; override the ones a component needs.
//
// Order of hooks for a component on an active object:
//   Awake (once, when its object is first active) -> OnEnable ->
//   Start (once, before its first Update) -> Update / FixedUpdate /
//   LateUpdate each frame -> OnDisable (when disabled or its object goes
//   inactive) -> OnDestroy (once, at the end of the frame it is destroyed).
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component_cast.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {

class GameObject;
class Transform;
struct TypeInfo;
// Physics types, defined by the physics modules.
class Collider2D;
struct Collision2D;
class Collider;
struct Collision;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;

  // Disabled components get no hooks but Awake and OnDestroy.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  // This component as a T (a base, interface or the concrete type), nullptr
  // when it is not one: dynamic_cast's answer, looked up in a table.
  template <class T>
  T* As() {
    return casts_ ? casts_->Cast<T>(this) : dynamic_cast<T*>(this);
  }

  // Starts a step-wise task owned by this component: it runs now until its
  // first wait, and dies with the component or when the object goes inactive.
  TaskHandle StartTask(Task task);
  void StopTask(const TaskHandle& handle);
  void StopAllTasks();

  // The registered type of this component (for scene files and cloning).
  const TypeInfo* typeInfo() const { return type_; }

  // --- hooks ---
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnApplicationFocus(bool hasFocus) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Engine;
  // Which per-frame hooks the concrete type overrides (set by AddComponent).
  enum HookBits : unsigned { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };

  // Called once the component is fully made (its concrete type is final).
  void BindCastTable() { casts_ = &ComponentCastTableFor(typeid(*this)); }

  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  ComponentCastTable* casts_ = nullptr;
  unsigned hooks_ = 0;
  int slots_[3] = {-1, -1, -1};  // positions in the engine's per-frame hook lists
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

// Per-frame hook bits of a component type, worked out from which hooks it
// overrides: a type that does not override Update is never called for it.
template <class T>
constexpr unsigned ComponentHookBitsOf() {
  unsigned bits = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) bits |= 1;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) bits |= 2;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) bits |= 4;
  return bits;
}

}  // namespace engine
