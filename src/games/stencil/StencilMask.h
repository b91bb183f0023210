#pragma once
// The stencil display: the layer's mask shown in its colour over the
// picture, sliding in ("In") before the layer is painted and out ("Out")
// after. The animations call FinishPlaying at their end.
#include <memory>

#include "engine/anim/animator.h"
#include "engine/render/renderer_component.h"
#include "games/stencil/GameItem.h"

namespace StencilGame {

class StencilMask : public GameItem {
 public:
  // --- scene settings ---
  engine::Ref<engine::Renderer> maskRenderer;  // "Paint/Display" surface of the stencil
  engine::Ref<engine::Animator> animator;      // triggers "In" and "Out"

  // --- state ---
  engine::Material* maskMaterial = nullptr;  // the renderer's own material
  bool isPlayingAnimation = false;

  // On creation: finds the renderer and animator when not set, takes its own material.
  void Awake() override;
  void BeginGame() override;

  void BeginDraw(const engine::Color& paintColor, std::shared_ptr<const engine::Texture> maskTexture);
  void EndDraw();
  void PlayIn() { Play("In"); }
  void PlayOut() { Play("Out"); }
  // Called by the animations when they end.
  void FinishPlaying() { isPlayingAnimation = false; }
  bool IsPlayingAnimation() const { return isPlayingAnimation; }

 private:
  void Play(const char* trigger);
};

}  // namespace StencilGame
