#pragma once
// The result picture: shown from the start as a close-up (its texture
// offset and scale at startOffset and startScale), it zooms out to the whole
// picture over ZOOMOUT_TIMER seconds once the right answer is drawn, then
// wins the level. It is driven only by the game's update in RESULT.
#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "games/mcgesture/GameItem.h"

namespace MCGestureGame {

class ResultItem : public GameItem {
 public:
  static constexpr float ZOOMOUT_TIMER = 1.0f;  // seconds

  engine::Ref<engine::MeshRenderer> meshRenderer;
  std::shared_ptr<engine::Texture> texture;
  engine::Vec2 startOffset{0, 0};
  engine::Vec2 startScale{1, 1};
  engine::Material* material = nullptr;  // the renderer's own copy, taken at begin
  float ticker = 1;                      // idle until begun

  void BeginGame() override;
  void UpdateGame(float dt) override;
};

}  // namespace MCGestureGame
