/*
 * Dresses both pen renderers in one material copy, so a single SetColor tints them together, and
 * swaps the two tip objects as drawing starts and stops.
 */
#include "games/manicure/NailPainter.h"

#include "engine/core/game_object.h"

namespace ManicureGame {

// Scene references are set after creation, so the copy is made here.
void NailPainter::BeginGame() {
  GameItem::BeginGame();
  if (material_) return;
  // painterMaterial wins over the renderer's own; with neither, material_ stays empty and SetColor
  // does nothing.
  if (painterMaterial) material_ = painterMaterial->Clone();
  else if (normalRenderer && normalRenderer->sharedMaterial) material_ = normalRenderer->sharedMaterial->Clone();
  if (!material_) return;
  if (normalRenderer) normalRenderer->SetSharedMaterial(material_);
  if (tipRenderer) tipRenderer->SetSharedMaterial(material_);
}

void NailPainter::SetColor(const engine::Color& color) {
  if (material_) material_->SetColor("_Color", color);
}

void NailPainter::SetDraw(bool isDrawing) {
  if (draw_tip) draw_tip->SetActive(isDrawing);
  if (normal_tip) normal_tip->SetActive(!isDrawing);
}

}  // namespace ManicureGame
