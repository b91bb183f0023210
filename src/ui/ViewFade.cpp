#include "ui/ViewFade.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"

namespace {

template <class Fn>
void ForEachGraphicBelow(engine::Transform& root, Fn&& fn) {
  for (engine::Transform* child : root.children()) {
    for (const auto& c : child->gameObject().components())
      if (auto* graphic = dynamic_cast<engine::Graphic*>(c.get())) fn(*graphic);
    ForEachGraphicBelow(*child, fn);
  }
}

}  // namespace

void ViewFade::ReadBases() {
  bases_.clear();
  ForEachGraphicBelow(transform(),
                      [&](engine::Graphic& g) { bases_.emplace_back(engine::Ref<engine::Graphic>(&g), g.color.a); });
}

float ViewFade::BaseAlphaOf(engine::Graphic& graphic) {
  for (const auto& [ref, base] : bases_)
    if (ref.Get() == &graphic) return base;
  // A graphic made during the fade (a list filled on load) starts from its own alpha.
  bases_.emplace_back(engine::Ref<engine::Graphic>(&graphic), graphic.color.a);
  return graphic.color.a;
}

void ViewFade::SetColor(const engine::Color& color) {
  const float next = std::clamp(color.a, 0.0f, 1.0f);
  // A view that stays fully shown is left alone: its graphics belong to the
  // view's own code again (a button enabled after the show keeps its colour).
  if (alpha_ >= 1 && next >= 1) return;
  if (alpha_ >= 1 && next < 1) ReadBases();
  alpha_ = next;
  ForEachGraphicBelow(transform(), [&](engine::Graphic& g) { g.color.a = BaseAlphaOf(g) * alpha_; });
}

void RegisterViewFadeTypes() { engine::RegisterComponent<ViewFade>("ViewFade"); }
