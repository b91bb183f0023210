/*
 * Puts the current layer's mask and colour on the stencil's material and starts its slide
 * animations, raising a flag that the game polls to know when a slide is over.
 */
#include "games/stencil/StencilMask.h"

namespace StencilGame {

void StencilMask::Awake() {
  if (!maskRenderer) maskRenderer = gameObject().GetComponentInChildren<engine::Renderer>(true);
  if (!animator) animator = gameObject().GetComponent<engine::Animator>();
  maskMaterial = maskRenderer ? maskRenderer->material() : nullptr;
}

void StencilMask::BeginGame() {
  GameItem::BeginGame();
  // Clears a flag left by a slide that a restart cut short.
  isPlayingAnimation = false;
}

void StencilMask::BeginDraw(const engine::Color& paintColor, std::shared_ptr<const engine::Texture> maskTexture) {
  if (!maskMaterial) return;
  maskMaterial->SetTexture("_MaskTex", std::move(maskTexture));
  maskMaterial->SetColor("_PaintColor", paintColor);
}

void StencilMask::EndDraw() {
  if (maskMaterial) maskMaterial->SetTexture("_MaskTex", nullptr);
}

void StencilMask::Play(const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
  isPlayingAnimation = true;
}

}  // namespace StencilGame
