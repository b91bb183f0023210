#pragma once
// The pen: follows the finger over the nail, shows its drawing tip while
// its ray meets the nail and its normal tip otherwise; both tips wear one
// material whose "_Color" is the layer's colour, so the player sees the
// colour under the tool.
#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "games/manicure/GameItem.h"

namespace ManicureGame {

class NailPainter : public GameItem {
 public:
  // --- scene settings ---
  engine::Ref<engine::GameObject> normal_tip, draw_tip;
  engine::Ref<engine::MeshRenderer> normalRenderer, tipRenderer;
  std::shared_ptr<engine::Material> painterMaterial;  // may be empty: the normal renderer's own is used

  // Puts one copy of the pen material on both renderers (once).
  void BeginGame() override;
  void SetColor(const engine::Color& color);
  void SetDraw(bool isDrawing);

 private:
  std::shared_ptr<engine::Material> material_;
};

}  // namespace ManicureGame
