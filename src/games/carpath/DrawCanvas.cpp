/*
 * Adapts the shared parking canvas to a game item. Init gathers the scene settings and builds the
 * canvas, and the remaining methods forward to it. Until Init has run, those forwards do nothing.
 */
#include "games/carpath/DrawCanvas.h"

#include "services/util/Logger.h"

namespace CarPathGame {

void DrawCanvas::Init() {
  Paint::ParkingCanvasParts parts;
  parts.canvasCamera = canvasCamera;
  parts.brushObject = brushObject;
  parts.drawCanvasRenderer = drawCanvasRenderer;
  parts.clearTexture = clearTexture;
  // Both numbers are copied here, so changing the fields later has no effect until Init runs
  // again.
  parts.brushSize = brushSize;
  parts.maxBrushDistance = maxBrushDistance;
  // Running Init again replaces the earlier canvas.
  canvas_.emplace(std::move(parts));
  // Bad set-up is only logged: the canvas object stays and calls still reach it.
  if (!canvas_->IsValid())
    Lumetta::Utilities::Logger::Error("CarPathGame.DrawCanvas on \"" + gameObject().name +
                                          "\": needs a canvasCamera with a target texture and a brushObject "
                                          "whose material has a brush texture; no path will show",
                                      "[CarPath]");
}

void DrawCanvas::BeginGame() {
  GameItem::BeginGame();
  if (canvas_) canvas_->BeginGame();
}

void DrawCanvas::EndGame() {
  GameItem::EndGame();
  if (canvas_) canvas_->EndGame();
}

void DrawCanvas::ClearImage() {
  if (canvas_) canvas_->ClearImage();
}

void DrawCanvas::Draw(const engine::Vec3& lastPosition, const engine::Vec3& position) {
  if (canvas_) canvas_->Draw(lastPosition, position);
}

void DrawCanvas::SetPathColor(const engine::Color& color) {
  if (canvas_) canvas_->SetPathColor(color);
}

}  // namespace CarPathGame
