#pragma once
// Base of everything that lives in a scene (objects and components), and the
// handle that knows when its target is gone.
#include <cassert>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique for the whole run; never reused.
  uint64_t InstanceId() const { return id_; }
  // False once the object has been destroyed (at the end of the frame in
  // which Destroy was called).
  bool IsAlive() const { return *alive_; }
  // True from the moment Destroy was called.
  bool IsDestroyRequested() const { return destroyRequested_; }

  // Token shared with every Ref to this object; reads false once destroyed.
  const std::shared_ptr<const bool> LifeToken() const { return alive_; }

 protected:
  void MarkDead() { *alive_ = false; }
  bool destroyRequested_ = false;
  friend class Engine;
  friend class GameObject;
  friend class Component;

 private:
  std::shared_ptr<bool> alive_;
  uint64_t id_;
};

// A reference to a scene object or component that reads empty once the
// target is destroyed. Never keep a raw pointer to a scene object across
// frames: keep a Ref and check it after every suspension.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) life_ = target->LifeToken();
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // The target, or nullptr when it is gone or was never set.
  T* Get() const { return life_ && *life_ ? ptr_ : nullptr; }
  T* operator->() const {
    T* p = Get();
    assert(p && "Ref used after its target was destroyed");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<const bool> life_;
};

}  // namespace engine
