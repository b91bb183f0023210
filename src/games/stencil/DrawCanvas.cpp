/*
 * Gathers the scene's references into one parts record, builds a paint canvas from it and forwards
 * the game's calls to that canvas. Awake has to come first: until it has filled the optional, the
 * drawing calls return without doing anything. For each layer the game calls BeginDraw, then Draw
 * for each stroke piece, then AddBackgroundLayer and EndDraw.
 */
#include "games/stencil/DrawCanvas.h"

#include "services/util/Logger.h"

namespace StencilGame {

void DrawCanvas::Awake() {
  Paint::StencilCanvasParts parts;
  parts.canvasObject = &gameObject();
  parts.canvasCamera = canvasCamera;
  parts.brushObject = brushObject;
  parts.drawCanvasRenderer = drawCanvasRenderer;
  parts.drawingLayer = drawingLayer;
  parts.backgroundLayerRoot = backgroundLayerRoot;
  parts.backgroundLayerTemplate = backgroundLayerTemplate;
  parts.maxBrushDistance = maxBrushDistance;
  // emplace destroys a canvas built earlier, so running Awake again starts over from the current
  // scene settings.
  canvas_.emplace(std::move(parts));
  // An invalid canvas is still kept, so later calls go on being forwarded to it.
  if (!canvas_->IsValid())
    Lumetta::Utilities::Logger::Error("StencilGame.DrawCanvas on \"" + gameObject().name +
                                          "\": needs a canvasCamera with a target texture and a brushObject "
                                          "whose material has a brush texture; nothing will be painted",
                                      "[Stencil]");
}

void DrawCanvas::BeginDraw(const engine::Color& paintColor, std::shared_ptr<const engine::Texture> maskTexture,
                           std::span<const uint64_t> mask) {
  if (canvas_) canvas_->BeginDraw(paintColor, std::move(maskTexture), mask);
}

void DrawCanvas::Draw(const engine::Vec3& lastPosition, const engine::Vec3& position) {
  if (canvas_) canvas_->Draw(lastPosition, position);
}

void DrawCanvas::EndDraw() {
  if (canvas_) canvas_->EndDraw();
}

void DrawCanvas::AddBackgroundLayer(std::shared_ptr<const engine::Texture> maskTexture,
                                    const engine::Color& paintColor) {
  if (canvas_) canvas_->AddBackgroundLayer(std::move(maskTexture), paintColor);
}

}  // namespace StencilGame
