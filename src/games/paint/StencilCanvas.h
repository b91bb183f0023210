#pragma once
// The stencil variant of the paint canvas: paints one region at a time
// through a mask, keeps an exact coverage map of the painted pixels
// (CoverageMap.h) to tell when the region is 95 % painted, and keeps
// finished regions as flat layers.
//
// Canvas space: the canvas object's local frame times canvasSize, so the
// canvas object (a unit quad showing the canvas) spans the whole texture.
// The canvas camera is centred on the world origin with orthographic size
// canvasRow / brushRow / 2: one canvas unit is brushRow pixels and the brush
// is stamped at its texture's own pixel size, snapped to the pixel grid.
#include <memory>
#include <optional>
#include <span>

#include "engine/render/mesh_renderer.h"
#include "games/paint/CanvasBrush.h"
#include "games/paint/CanvasCamera.h"
#include "games/paint/CoverageMap.h"

namespace Paint {

// What the scene gives a stencil canvas.
struct StencilCanvasParts {
  engine::Ref<engine::GameObject> canvasObject;          // its transform defines canvas space
  engine::Ref<engine::Camera> canvasCamera;              // targets the canvas render texture
  engine::Ref<engine::GameObject> brushObject;           // the brush template (shared material)
  engine::Ref<engine::MeshRenderer> drawCanvasRenderer;  // shows the canvas through the region's mask
  engine::Ref<engine::GameObject> drawingLayer;          // shown while a region is painted; may be empty
  engine::Ref<engine::Transform> backgroundLayerRoot;
  engine::Ref<engine::GameObject> backgroundLayerTemplate;  // inactive layer surface
  float maxBrushDistance = 0.5f;                            // canvas units between two stamps
};

class StencilCanvas {
 public:
  // The set-up on creation: brush and canvas sizes, the camera's view, the
  // brush window table and an empty coverage map. Without a camera target
  // or brush texture the canvas paints nothing and never finishes.
  explicit StencilCanvas(StencilCanvasParts parts);

  bool IsValid() const { return coverage_.has_value(); }

  // Starts painting one region: the camera stops clearing, the display
  // shows `paintColor` through `maskTexture`, and the pixels outside
  // `mask` (block layout) count as covered.
  void BeginDraw(const engine::Color& paintColor, std::shared_ptr<const engine::Texture> maskTexture,
                 std::span<const uint64_t> mask);
  // Paints the stroke piece between two world positions.
  void Draw(const engine::Vec3& lastPosition, const engine::Vec3& position);
  // One stamp at `pos` (canvas units), snapped to the pixel grid.
  void DrawMesh(engine::Vec2 pos);
  // At least 95 % of the region painted (never for an empty region).
  bool HasFinishedDrawing() const { return coverage_ && coverage_->HasFinishedDrawing(); }
  // The painted share of the region, 0 ... 1.
  float FilledRatio() const { return coverage_ ? coverage_->FilledRatio() : 0.0f; }
  // Stops painting: the camera clears again (the canvas empties) and the
  // display's mask is cleared.
  void EndDraw();
  // Keeps a finished region as a flat layer over the earlier ones.
  engine::GameObject* AddBackgroundLayer(std::shared_ptr<const engine::Texture> maskTexture,
                                         const engine::Color& paintColor);

  // World point to canvas units.
  engine::Vec2 ToCanvas(const engine::Vec3& world) const;

  float canvasSize() const { return canvasSize_; }
  int canvasCol() const { return canvasCol_; }
  int canvasRow() const { return canvasRow_; }
  const CoverageMap* Coverage() const { return coverage_ ? &*coverage_ : nullptr; }
  engine::RenderTexture* Texture() const { return camera_.Target(); }

 private:
  engine::Material* Display() const;

  StencilCanvasParts parts_;
  CanvasCamera camera_;
  CanvasBrush brush_;
  int brushCol_ = 0, brushRow_ = 0, canvasCol_ = 0, canvasRow_ = 0;
  float canvasSize_ = 1;
  std::optional<CoverageMap> coverage_;
};

}  // namespace Paint
