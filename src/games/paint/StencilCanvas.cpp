/*
 * Paints one masked region at a time and counts its covered pixels on the CPU side while the brush
 * is stamped into the render target. BeginDraw opens a region, Draw splits each pointer move into
 * stamps, and DrawMesh sends every stamp to both the texture and coverage_. EndDraw closes the
 * region; AddBackgroundLayer is a separate call that keeps the result visible.
 */
#include "games/paint/StencilCanvas.h"

#include <cmath>

#include "games/paint/BrushStamp.h"
#include "games/paint/FlatLayers.h"
#include "games/paint/StrokePiece.h"

namespace Paint {

StencilCanvas::StencilCanvas(StencilCanvasParts parts) : parts_(std::move(parts)), camera_(parts_.canvasCamera.Get()) {
  if (parts_.brushObject) brush_ = CanvasBrush::FromTemplate(*parts_.brushObject, false);
  const engine::Texture& brushTexture = brush_.Texture();
  if (!camera_.IsValid() || !brush_.IsValid() || brushTexture.Height() <= 0) return;
  brushCol_ = brushTexture.Width();
  brushRow_ = brushTexture.Height();
  canvasCol_ = camera_.Target()->Width();
  canvasRow_ = camera_.Target()->Height();
  canvasSize_ = static_cast<float>(canvasRow_) / static_cast<float>(brushRow_);
  camera_.SetOrthographicSize(canvasSize_ / 2);
  camera_.SeeOnly(brush_.brushLayer);
  camera_.ClearEveryFrame();
  // Created last because its presence is what IsValid and DrawMesh test: after the early return
  // above it stays empty and stamping does nothing.
  coverage_.emplace(brushTexture, canvasCol_, canvasRow_);
  if (engine::Material* display = Display()) display->SetTexture("_MainTex", parts_.canvasCamera->targetTexture);
}

engine::Material* StencilCanvas::Display() const {
  return parts_.drawCanvasRenderer ? parts_.drawCanvasRenderer->material() : nullptr;
}

void StencilCanvas::BeginDraw(const engine::Color& paintColor, std::shared_ptr<const engine::Texture> maskTexture,
                              std::span<const uint64_t> mask) {
  camera_.StopClearing();
  if (engine::Material* display = Display()) {
    display->SetTexture("_MaskTex", std::move(maskTexture));
    display->SetColor("_PaintColor", paintColor);
  }
  // Restarts the count for this region's mask, so it has to happen before the region's first
  // stamp.
  if (coverage_) coverage_->Begin(mask);
  if (parts_.drawingLayer) parts_.drawingLayer->SetActive(true);
}

engine::Vec2 StencilCanvas::ToCanvas(const engine::Vec3& world) const {
  const engine::Vec3 local =
      parts_.canvasObject ? parts_.canvasObject->transform().InverseTransformPoint(world) : world;
  // The quad's local edge at 0.5 lands on canvasSize / 2, which DrawMesh maps to the texture's
  // edge.
  return engine::Vec2(local.x, local.y) * canvasSize_;
}

void StencilCanvas::Draw(const engine::Vec3& lastPosition, const engine::Vec3& position) {
  ForEachStamp(ToCanvas(lastPosition), ToCanvas(position), parts_.maxBrushDistance,
               [this](engine::Vec2 p) { DrawMesh(p); });
}

void StencilCanvas::DrawMesh(engine::Vec2 pos) {
  if (!coverage_) return;
  // Shifts the range -canvasSize/2 ... canvasSize/2 to 0 ... 1. With canvasSize 8, pos.x = 2 gives
  // u = 0.75, which is pixel 768 on a canvas 1024 wide.
  const float u = (pos.x + canvasSize_ / 2) / canvasSize_;
  const float v = (pos.y + canvasSize_ / 2) / canvasSize_;
  // Halves go to the even pixel (the default rounding mode), as the camera snaps them.
  const int g = static_cast<int>(std::nearbyint(u * static_cast<float>(canvasCol_)));
  const int h = static_cast<int>(std::nearbyint(v * static_cast<float>(canvasRow_)));
  // Integer halves keep the corner on whole pixels: a 64-pixel brush at g = 768 starts at 736, and
  // a 5-pixel one at g - 2.
  const int x0 = g - brushCol_ / 2, y0 = h - brushRow_ / 2;
  StampBrush(
      *camera_.Target(), *brush_.brushMaterial,
      {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(brushCol_), static_cast<float>(brushRow_)});
  // Uses the same corner as the drawn stamp; a different rounding here would let the coverage
  // drift from the visible paint.
  coverage_->Stamp(x0, y0);
}

// Leaves coverage_ untouched, so the filled ratio of the region just ended can still be read until
// the next BeginDraw.
void StencilCanvas::EndDraw() {
  camera_.ClearEveryFrame();
  if (engine::Material* display = Display()) display->SetTexture("_MaskTex", nullptr);
  if (parts_.drawingLayer) parts_.drawingLayer->SetActive(false);
}

engine::GameObject* StencilCanvas::AddBackgroundLayer(std::shared_ptr<const engine::Texture> maskTexture,
                                                      const engine::Color& paintColor) {
  if (!parts_.backgroundLayerRoot || !parts_.backgroundLayerTemplate) return nullptr;
  return AddFlatLayer(*parts_.backgroundLayerRoot, *parts_.backgroundLayerTemplate, std::move(maskTexture), paintColor);
}

}  // namespace Paint
