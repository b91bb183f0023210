#include "engine/core/component_messages.h"

#include <vector>

#include "engine/core/game_object.h"

namespace engine {

// Destroy(go) marks only the object itself until the end of the frame; its
// children are going too.
bool IsBeingDestroyed(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->parent())
    if (t->gameObject().IsDestroyRequested()) return true;
  return false;
}

void SendToComponents(GameObject& go, const std::function<void(Component&)>& hook) {
  if (!go.activeInHierarchy() || IsBeingDestroyed(go)) return;
  std::vector<Ref<Component>> targets;
  targets.reserve(go.components().size());
  for (const auto& c : go.components()) targets.emplace_back(c.get());
  const Ref<GameObject> self(&go);
  for (const Ref<Component>& target : targets) {
    if (!self || IsBeingDestroyed(*self)) return;
    Component* c = target.Get();
    if (c && c->isActiveAndEnabled()) hook(*c);
  }
}

}  // namespace engine
