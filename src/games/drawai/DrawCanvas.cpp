/*
 * Builds a SketchCanvas from the scene's settings and forwards clearing, painting, cropping and
 * classifier images to it. Init runs from Awake and gathers the settings into a local struct, so a
 * later change to a field such as brushSize has no effect until Init runs again. Before Init the
 * forwarding calls do nothing or return an empty rectangle.
 */
#include "games/drawai/DrawCanvas.h"

#include "services/util/Logger.h"

namespace DrawAI {

void DrawCanvas::Awake() { Init(); }

void DrawCanvas::Init() {
  // The null test must come first, as the others read the texture.
  if (!renderTexture || renderTexture->IsEmpty() || renderTexture->Width() != renderTexture->Height()) {
    Lumetta::Utilities::Logger::Error(
        "DrawAI.DrawCanvas on \"" + gameObject().name +
            "\": renderTexture must be a square render texture; using a 768-pixel canvas of its own",
        "[DrawAI]");
    renderTexture = std::make_shared<engine::RenderTexture>(768, 768);
  }
  CanvasSettings settings;
  settings.maxBrushDistance = maxBrushDistance;
  settings.brushSize = brushSize;
  settings.mainCameraOrthoSize = mainCameraOrthoSize;
  settings.brushDiameter = brushDiameter;
  settings.ink = engine::Color32::FromColor(inkColor);
  settings.background = engine::Color32::FromColor(clearColor);
  // Comes after the texture check, so that the canvas and the display share the same texture. A
  // repeated Init destroys the old canvas, and pointers obtained from Canvas() with it.
  canvas.emplace(settings, renderTexture);
  if (drawCanvasRenderer)
    if (engine::Material* display = drawCanvasRenderer->material()) display->SetTexture("_MainTex", renderTexture);
}

void DrawCanvas::BeginGame() {
  GameItem::BeginGame();
  ClearImage();
}

void DrawCanvas::ClearImage() {
  if (canvas) canvas->ClearImage();
}

void DrawCanvas::Draw(engine::Vec2 lastPosition, engine::Vec2 position) {
  if (canvas) canvas->Draw(lastPosition, position);
}

engine::PixelRect DrawCanvas::CropRect(engine::Vec2 minScreen, engine::Vec2 maxScreen, engine::Vec2 screenSize) const {
  return canvas ? canvas->CropRect(minScreen, maxScreen, screenSize) : engine::PixelRect{};
}

void DrawCanvas::PredictImage(const engine::PixelRect& crop, engine::Texture& image) const {
  if (canvas) canvas->PredictImage(crop, image);
}

}  // namespace DrawAI
