#pragma once
// Recycles scene objects that mini-games make and discard often (effects,
// obstacles, particles). The pool keeps no template of its own after it is
// built: when it runs dry it clones its oldest object in use.
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/resources.h"

namespace Lumetta::Utilities {

class SceneObjectPool {
 public:
  // Makes `size` inactive objects from the template, each at the origin
  // with no rotation, under `parent` (keeping local coordinates).
  SceneObjectPool(const engine::GameObject& templateObject, int size, engine::Transform* parent);
  SceneObjectPool(const engine::Template& templateAsset, int size, engine::Transform* parent);

  // An object for the caller to activate. Throws std::runtime_error
  // "You should new ObjectPool and pass the default prefab first" when the
  // pool is empty and nothing is in use.
  engine::GameObject* Get();
  // The T component of an object from the pool; when it has none the object
  // goes back to the pool and nullptr is returned.
  template <class T>
  T* Get() {
    engine::GameObject* go = Get();
    if (T* t = go->GetComponent<T>()) return t;
    Deactive(go);
    return nullptr;
  }
  // Returns an object to the pool (deactivated). An object that is already
  // idle is pushed again.
  void Deactive(engine::GameObject* go);
  // Takes every object in use back, keeping at most max_size idle ones.
  void CleanUpObjects();

  int idleCount() const { return static_cast<int>(deactiveGroup.size()); }
  int activeCount() const { return static_cast<int>(activeGroup.size()); }

 private:
  template <class MakeFn>
  void Fill(int size, engine::Transform* parent, MakeFn make);

  std::vector<engine::Ref<engine::GameObject>> deactiveGroup;  // a stack: back is the top
  std::vector<engine::Ref<engine::GameObject>> activeGroup;
  int32_t max_size = 0;
};

}  // namespace Lumetta::Utilities
