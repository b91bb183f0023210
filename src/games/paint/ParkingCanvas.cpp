/*
 * Paints paths by stamping a brush straight into the canvas camera's render target. Draw converts
 * two world points to canvas units, ForEachStamp spaces points between them, and DrawMesh turns
 * each into a pixel rectangle for StampBrush. BeginGame must come before drawing, since it stops
 * the camera from clearing what has been painted.
 */
#include "games/paint/ParkingCanvas.h"

#include <cmath>

#include "games/paint/BrushStamp.h"
#include "games/paint/StrokePiece.h"

namespace Paint {

// A canvas point is drawn this many canvas-camera units from its centre.
constexpr float STAMP_SCALE = 5.0f / 3.0f;

ParkingCanvas::ParkingCanvas(ParkingCanvasParts parts) : parts_(std::move(parts)), camera_(parts_.canvasCamera.Get()) {
  if (parts_.brushObject) brush_ = CanvasBrush::FromTemplate(*parts_.brushObject, true);
  const engine::Texture& brushTexture = brush_.Texture();
  // Leaving early keeps brushRow_ at 0, so IsValid stays false and DrawMesh returns before it
  // touches the target or the material.
  if (!camera_.IsValid() || !brush_.IsValid() || brushTexture.IsEmpty()) return;
  // Rounded up so that a fractional size still covers the last texels: 1.5 pixels per texel on a
  // 33-texel brush gives 49.5, so 50 pixels.
  brushCol_ = static_cast<int>(std::ceil(parts_.brushSize * static_cast<float>(brushTexture.Width())));
  brushRow_ = static_cast<int>(std::ceil(parts_.brushSize * static_cast<float>(brushTexture.Height())));
  if (brushRow_ <= 0) return;
  canvasCol_ = camera_.Target()->Width();
  canvasRow_ = camera_.Target()->Height();
  canvasSize_ = static_cast<float>(canvasRow_) / static_cast<float>(brushRow_);
  camera_.SetOrthographicSize(canvasSize_ / 2);
  camera_.SeeOnly(brush_.brushLayer);
  if (parts_.drawCanvasRenderer)
    if (engine::Material* display = parts_.drawCanvasRenderer->material()) {
      display->SetTexture("_MainTex", parts_.canvasCamera->targetTexture);
      display->SetColor("_PaintColor", {0, 0, 0, 1});
    }
}

void ParkingCanvas::BeginGame() {
  camera_.StopClearing();
  ClearImage();
}

void ParkingCanvas::EndGame() {
  camera_.ClearEveryFrame();
  hasLastStamp_ = false;
}

void ParkingCanvas::ClearImage() {
  camera_.CopyIn(parts_.clearTexture.get());
  // The stamp that the remembered pixel stood for is gone, so a new one there must not be skipped
  // as a repeat.
  hasLastStamp_ = false;
}

void ParkingCanvas::SetPathColor(const engine::Color& color) {
  if (brush_.IsValid()) brush_.brushMaterial->SetColor("_Color", color);
  hasLastStamp_ = false;  // a new colour must be laid even on the last stamp's pixels
}

void ParkingCanvas::Draw(const engine::Vec3& lastPosition, const engine::Vec3& position) {
  ForEachStamp(ConvertPoint(lastPosition), ConvertPoint(position), parts_.maxBrushDistance,
               [this](engine::Vec2 p) { DrawMesh(p); });
}

void ParkingCanvas::DrawMesh(engine::Vec2 canvasPoint) {
  if (!IsValid()) return;
  // brushRow pixels per canvas-camera unit, the camera centred on the canvas.
  const engine::Vec2 centre =
      engine::Vec2(canvasCol_, canvasRow_) * 0.5f + canvasPoint * STAMP_SCALE * static_cast<float>(brushRow_);
  // From the stamp's centre to its lower-left pixel. With a canvas 1024 wide and a 32-pixel brush,
  // canvas x = 3 gives 512 + 3 * 5/3 * 32 = 672, so x0 is 656.
  const int x0 = static_cast<int>(std::lround(centre.x - static_cast<float>(brushCol_) / 2));
  const int y0 = static_cast<int>(std::lround(centre.y - static_cast<float>(brushRow_) / 2));
  if (hasLastStamp_ && x0 == lastX_ && y0 == lastY_) return;
  hasLastStamp_ = true;
  lastX_ = x0;
  lastY_ = y0;
  StampBrush(
      *camera_.Target(), *brush_.brushMaterial,
      {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(brushCol_), static_cast<float>(brushRow_)});
}

}  // namespace Paint
