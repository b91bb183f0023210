/*
 * Keeps ready-made scene objects in two lists of references, an idle stack and the objects in use.
 * Fill makes the idle ones, Get moves one to the in-use list or adds a clone there, and Deactive
 * and CleanUpObjects bring them back. A reference reads empty once its object is destroyed
 * elsewhere, so Get and CleanUpObjects test it before use.
 */
#include "appcore/SceneObjectPool.h"

#include <stdexcept>

namespace Lumetta::Utilities {

using engine::GameObject;
using engine::Ref;

template <class MakeFn>
void SceneObjectPool::Fill(int size, engine::Transform* parent, MakeFn make) {
  max_size = size;
  for (int i = 0; i < size; ++i) {
    GameObject* go = make();
    if (!go) continue;
    go->SetActive(false);
    go->transform().SetPosition({0, 0, 0});
    go->transform().SetRotation(engine::Quat(1, 0, 0, 0));
    go->transform().SetParent(parent, false);
    deactiveGroup.emplace_back(go);
  }
}

SceneObjectPool::SceneObjectPool(const GameObject& templateObject, int size, engine::Transform* parent) {
  Fill(size, parent, [&] { return GameObject::Instantiate(templateObject); });
}

SceneObjectPool::SceneObjectPool(const engine::Template& templateAsset, int size, engine::Transform* parent) {
  Fill(size, parent, [&] { return templateAsset.Instantiate(); });
}

GameObject* SceneObjectPool::Get() {
  if (!deactiveGroup.empty()) {
    // One idle entry is tried per call: if its object was destroyed, the entry is dropped and a
    // clone is made instead.
    Ref<GameObject> top = deactiveGroup.back();
    deactiveGroup.pop_back();
    if (top) {
      activeGroup.push_back(top);
      return top.Get();
    }
  }
  // Forget objects destroyed by their users; the oldest live one is the model.
  std::erase_if(activeGroup, [](const Ref<GameObject>& r) { return !r; });
  if (activeGroup.empty()) throw std::runtime_error("You should new ObjectPool and pass the default prefab first");
  GameObject* model = activeGroup.front().Get();
  engine::Transform* parent = model->transform().parent();
  GameObject* clone = GameObject::Instantiate(*model, parent, true);
  // The clone starts inactive like an idle object, so the caller activates both alike.
  clone->SetActive(false);
  activeGroup.emplace_back(clone);
  return clone;
}

void SceneObjectPool::Deactive(GameObject* go) {
  if (!go) return;
  std::erase_if(activeGroup, [go](const Ref<GameObject>& r) { return r.Get() == go; });
  go->SetActive(false);
  deactiveGroup.emplace_back(go);
}

void SceneObjectPool::CleanUpObjects() {
  // Newest first: with max_size 3, two idle and two in use, the newest goes idle and the older is
  // destroyed.
  while (!activeGroup.empty()) {
    Ref<GameObject> last = activeGroup.back();
    activeGroup.pop_back();
    if (!last) continue;
    if (static_cast<int>(deactiveGroup.size()) < max_size) {
      deactiveGroup.push_back(last);
      last->SetActive(false);
    } else {
      GameObject::Destroy(last.Get());
    }
  }
  // Deactive pushes without a limit, so the idle stack can already be longer than max_size here.
  while (static_cast<int>(deactiveGroup.size()) > max_size) {
    if (GameObject* go = deactiveGroup.back().Get()) GameObject::Destroy(go);
    deactiveGroup.pop_back();
  }
}

}  // namespace Lumetta::Utilities
