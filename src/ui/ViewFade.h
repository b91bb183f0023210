#pragma once
// Fades a whole view: an animation's "alpha" track on the view's root sets
// this component's alpha (0..1), which multiplies the alpha of every UI
// graphic below the root. Each graphic keeps its own alpha as the base: the
// bases are read whenever a fade starts from fully shown, so colours that
// code set while the view was shown are kept.
// Put it on a root object without a graphic of its own (the animation would
// set that graphic's alpha directly).
#include <utility>
#include <vector>

#include "engine/core/color_target.h"
#include "engine/core/component.h"
#include "engine/ui/graphic.h"

class ViewFade final : public engine::Component, public engine::ColorTarget {
 public:
  engine::Color GetColor() const override { return {1, 1, 1, alpha_}; }
  // Only the alpha is used.
  void SetColor(const engine::Color& color) override;
  float alpha() const { return alpha_; }

 private:
  float BaseAlphaOf(engine::Graphic& graphic);
  void ReadBases();

  float alpha_ = 1;
  std::vector<std::pair<engine::Ref<engine::Graphic>, float>> bases_;
};

// Registers "ViewFade" for template files.
void RegisterViewFadeTypes();
