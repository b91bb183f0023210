#include "engine/core/component_messages.h"

#include <vector>

#include "engine/core/game_object.h"

namespace engine {

void SendToComponents(GameObject& go, const std::function<void(Component&)>& hook) {
  if (go.IsDestroyRequested() || !go.activeInHierarchy()) return;
  std::vector<Ref<Component>> targets;
  targets.reserve(go.components().size());
  for (const auto& c : go.components()) targets.emplace_back(c.get());
  const Ref<GameObject> self(&go);
  for (const Ref<Component>& target : targets) {
    if (!self || self->IsDestroyRequested()) return;
    Component* c = target.Get();
    if (c && c->isActiveAndEnabled()) hook(*c);
  }
}

}  // namespace engine
