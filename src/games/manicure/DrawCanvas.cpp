/*
 * Builds a nail canvas from the scene settings at the first BeginGame and passes the painting
 * calls on to it. Until the canvas exists the calls do nothing, except that SetPenSize still
 * stores its value.
 */
#include "games/manicure/DrawCanvas.h"

#include "services/util/Logger.h"

namespace ManicureGame {

void DrawCanvas::BeginGame() {
  GameItem::BeginGame();
  // A repeated BeginGame keeps the existing canvas, so settings changed in between are not read
  // again.
  if (canvas_) return;
  Paint::NailCanvasParts parts;
  parts.canvasCamera = canvasCamera;
  parts.brushObject = brushObj;
  parts.clearTexture = clearTexture;
  parts.maxBrushUVDistance = maxBrushUVDistance;
  parts.penSize = penSize;
  canvas_.emplace(std::move(parts));
  if (!canvas_->IsValid())
    Lumetta::Utilities::Logger::Error("ManicureGame.DrawCanvas on \"" + gameObject().name +
                                          "\": needs a canvasCamera with a target texture and a brushObj with a "
                                          "material; nothing will be painted",
                                      "[Manicure]");
}

void DrawCanvas::SetPaintLayers(std::vector<PaintLayer> fillMasks) {
  if (canvas_) canvas_->SetPaintLayers(std::move(fillMasks));
}
void DrawCanvas::SetMaskIndex(int value) {
  if (canvas_) canvas_->SetMaskIndex(value);
}
void DrawCanvas::SetPenSize(float value) {
  // Stored even without a canvas, so that a size set early still reaches it through parts.penSize.
  penSize = value;
  if (canvas_) canvas_->SetPenSize(value);
}
void DrawCanvas::BeginDraw() {
  if (canvas_) canvas_->BeginDraw();
}
void DrawCanvas::Draw(engine::Vec2 lastTexCoord, engine::Vec2 texCoord) {
  if (canvas_) canvas_->Draw(lastTexCoord, texCoord);
}
void DrawCanvas::EndDraw() {
  if (canvas_) canvas_->EndDraw();
}

}  // namespace ManicureGame
