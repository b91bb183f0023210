#pragma once
// The Stencil canvas item: the stencil variant of the paint canvas
// (games/paint/StencilCanvas.h) set up from the scene on creation. The
// canvas object is this item's object: its local frame, times canvasSize,
// is canvas space.
#include <memory>
#include <optional>
#include <span>

#include "games/paint/StencilCanvas.h"
#include "games/stencil/GameItem.h"

namespace StencilGame {

class DrawCanvas : public GameItem {
 public:
  static constexpr float FILL_SUCCESS_RATIO = Paint::CoverageMap::FILL_SUCCESS_RATIO;

  // --- scene settings ---
  engine::Ref<engine::Camera> canvasCamera;              // targets the canvas render texture
  engine::Ref<engine::GameObject> brushObject;           // inactive brush template on the brush layer
  engine::Ref<engine::MeshRenderer> drawCanvasRenderer;  // shows the canvas in the layer colour through its mask
  engine::Ref<engine::GameObject> drawingLayer;          // shown while a layer is painted; may be empty
  engine::Ref<engine::Transform> backgroundLayerRoot;
  engine::Ref<engine::GameObject> backgroundLayerTemplate;  // inactive flat layer surface
  float maxBrushDistance = 0.5f;                            // canvas units between two stamps

  // On creation: the canvas set-up (brush window table, camera view).
  void Awake() override;

  void BeginDraw(const engine::Color& paintColor, std::shared_ptr<const engine::Texture> maskTexture,
                 std::span<const uint64_t> mask);
  // Paints the stroke piece between two world positions.
  void Draw(const engine::Vec3& lastPosition, const engine::Vec3& position);
  bool HasFinishedDrawing() const { return canvas_ && canvas_->HasFinishedDrawing(); }
  // The painted share of the current layer, 0 ... 1.
  float FilledRatio() const { return canvas_ ? canvas_->FilledRatio() : 0.0f; }
  void EndDraw();
  void AddBackgroundLayer(std::shared_ptr<const engine::Texture> maskTexture, const engine::Color& paintColor);
  static int CountBit(uint64_t value) { return Paint::CoverageMap::CountBit(value); }

  // The canvas size in pixels (0 x 0 before set-up or without a target).
  int canvasCol() const { return canvas_ ? canvas_->canvasCol() : 0; }
  int canvasRow() const { return canvas_ ? canvas_->canvasRow() : 0; }
  const Paint::StencilCanvas* Canvas() const { return canvas_ ? &*canvas_ : nullptr; }

 private:
  std::optional<Paint::StencilCanvas> canvas_;
};

}  // namespace StencilGame
