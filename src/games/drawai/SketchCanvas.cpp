/*
 * Turns stroke pieces in world units into brush stamps, and the drawing's bounding box into a
 * square crop and the classifier's small image. Draw spaces the stamps and DrawMesh records each
 * one twice: in the stamp list, from which PredictImage works, and in the canvas texture when
 * there is one, from which GenerateCachedTexture reads. ClearImage empties both, so the two stay
 * in step. The caller keeps the bounding box and passes it in, as RenderDrawing does for recorded
 * strokes.
 */
#include "games/drawai/SketchCanvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>

#include "engine/render/texture_scale.h"

namespace DrawAI {
namespace {

// A hard-edged disc: every stamped pixel is either untouched or fully inked,
// so an unpainted pixel keeps exactly the background colour.
engine::Texture MakeBrush(int diameter, engine::Color32 ink) {
  engine::Texture brush(diameter, diameter);
  const float r = diameter * 0.5f;
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      const float dx = x + 0.5f - r, dy = y + 0.5f - r;
      // Pixel centres are tested, so even a one-pixel brush is inked: x = 0 gives dx = 0 + 0.5 -
      // 0.5 = 0.
      brush.SetPixel(x, y, dx * dx + dy * dy <= r * r ? ink : engine::Color32{ink.r, ink.g, ink.b, 0});
    }
  }
  // Filtering between texels would mix colours at the edge, while StampRaster counts a pixel as
  // either ink or background.
  brush.filter = engine::FilterMode::Point;
  return brush;
}

}  // namespace

engine::Vec2 ScreenView::WorldToScreen(engine::Vec2 world) const {
  // With orthoSize 12 on 1080 x 1920 the half-width is 6.75, so world (0, 0) maps to (540, 960)
  // and (6.75, 12) to (1080, 1920).
  const float halfWidth = orthoSize * float(width) / float(height);
  return {(world.x / halfWidth + 1.0f) * 0.5f * float(width), (world.y / orthoSize + 1.0f) * 0.5f * float(height)};
}

namespace {

// Takes the settings by reference because a given target's side replaces canvasPixels, which the
// constructor's later initialisers use for the scale and the stamps.
std::shared_ptr<engine::RenderTexture> SquareCanvas(CanvasSettings& s, std::shared_ptr<engine::RenderTexture> target) {
  if (!s.paintCanvas) return nullptr;
  if (!target) return std::make_shared<engine::RenderTexture>(s.canvasPixels, s.canvasPixels);
  assert(target->Width() == target->Height() && "the sketch canvas is square");
  s.canvasPixels = target->Height();
  return target;
}

}  // namespace

// Members are initialised in declaration order, and the canvas must come before pixelsPerUnit,
// brush and stamps. By default 768 / (2 * 12 / 1) gives 32 pixels per unit and a brush 0.75 * 32 =
// 24 pixels wide.
SketchCanvas::SketchCanvas(CanvasSettings s, std::shared_ptr<engine::RenderTexture> target)
    : settings(s),
      canvas(SquareCanvas(settings, std::move(target))),
      // The canvas camera's orthographic size is mainCameraOrthoSize / brushSize.
      pixelsPerUnit(float(settings.canvasPixels) / (2.0f * s.mainCameraOrthoSize / s.brushSize)),
      brush(MakeBrush(std::max(1, int(std::lround(s.brushDiameter * pixelsPerUnit))), s.ink)),
      stamps(settings.canvasPixels, brush) {
  ClearImage();
}

void SketchCanvas::ClearImage() {
  stamps.Clear();
  if (canvas) canvas->Fill(settings.background);
}

// Takes canvas units, not world units. At 32 pixels per unit on a 768 canvas, (1, 0) lands at
// pixel (416, 384) and a 24-pixel brush spans x from 404 to 428.
void SketchCanvas::DrawMesh(engine::Vec2 pos) {
  // The canvas camera sits on the world origin, so canvas unit (0, 0) is the texture's centre.
  const float side = float(brush.Width());
  const float centre = settings.canvasPixels * 0.5f;
  const float cx = pos.x * pixelsPerUnit + centre;
  const float cy = pos.y * pixelsPerUnit + centre;
  const engine::Rect rect{cx - side * 0.5f, cy - side * 0.5f, side, side};
  stamps.Add(rect);
  if (canvas) engine::Stamp(*canvas, brush, rect);
}

void SketchCanvas::Draw(engine::Vec2 lastPosition, engine::Vec2 position) {
  const engine::Vec2 p = position / settings.brushSize;
  const engine::Vec2 q = lastPosition / settings.brushSize;
  const float d = glm::length(p - q);
  if (d <= settings.maxBrushDistance) {
    DrawMesh(p);
    return;
  }
  // A gap of 1.2 units with a limit of 0.5 gives n = 3 stamps, 0.4 apart. Counting from 1 skips
  // lastPosition, which the caller's preceding Draw is expected to have stamped.
  const int n = int(std::ceil(d / settings.maxBrushDistance));
  for (int i = 1; i <= n; ++i) DrawMesh(q + (p - q) * (float(i) / float(n)));
}

engine::Rect SketchCanvas::GenerateRect(engine::Vec2 minVector, engine::Vec2 maxVector, int screenWidth,
                                        int screenHeight, int canvasPixels) {
  const float k = float(canvasPixels) / float(screenHeight);
  const engine::Vec2 lo = minVector * k, hi = maxVector * k;
  // The square canvas holds the portrait screen centred across its width.
  const float x = lo.x + k * float(screenHeight - screenWidth) * 0.5f - 10.0f;
  const float y = lo.y - 10.0f;
  const float w = std::ceil(hi.x - lo.x + 40.0f);
  const float h = std::ceil(hi.y - lo.y + 20.0f);
  // Screen box (540, 960) to (640, 1160) on 1080 x 1920 has k = 0.4 and gives x = 374, y = 374, w
  // = 80, h = 100; widening about the middle moves x to 364. The clamp at 0 shifts the square and
  // keeps its side.
  if (w < h) return {std::max(x + w / 2 - h / 2, 0.0f), y, h, h};
  if (w > h) return {x, std::max(y + h / 2 - w / 2, 0.0f), w, w};
  return {x, y, w, h};
}

engine::PixelRect SketchCanvas::CropRect(engine::Vec2 minScreen, engine::Vec2 maxScreen,
                                         engine::Vec2 screenSize) const {
  const engine::Rect rect =
      GenerateRect(minScreen, maxScreen, int(screenSize.x), int(screenSize.y), settings.canvasPixels);
  // The casts drop fractions towards zero, so a corner at -0.5 becomes 0.
  return {int(rect.x), int(rect.y), int(rect.width), int(rect.height)};
}

engine::Texture SketchCanvas::GenerateCachedTexture(engine::Vec2 minScreen, engine::Vec2 maxScreen,
                                                    engine::Vec2 screenSize) const {
  const engine::PixelRect pixels = CropRect(minScreen, maxScreen, screenSize);
  engine::Texture cached(pixels.width, pixels.height, engine::TextureFormat::RGB8);
  // A crop reaching past the canvas reads background there, not black.
  cached.Fill(settings.background);
  if (canvas) engine::ReadPixels(*canvas, pixels, cached);
  return cached;
}

engine::Texture SketchCanvas::GenerateCachedTexture(engine::Vec2 minWorld, engine::Vec2 maxWorld,
                                                    const ScreenView& screen) const {
  return GenerateCachedTexture(screen.WorldToScreen(minWorld), screen.WorldToScreen(maxWorld),
                               engine::Vec2(float(screen.width), float(screen.height)));
}

void SketchCanvas::ScaleToPredict(const engine::Texture& cached, engine::RenderTexture& predictTexture,
                                  const engine::PixelRect& rect, engine::Texture& image) {
  engine::CopyScaled(cached, predictTexture, engine::ScaleFilter::Box);
  engine::ReadPixels(predictTexture, rect, image);
}

// An empty crop leaves `image` as it was, because Rasterise returns early.
void SketchCanvas::PredictImage(const engine::PixelRect& crop, engine::Texture& image) const {
  stamps.Rasterise(crop, settings.background, settings.ink, image);
}

engine::Texture SketchCanvas::PredictImage(engine::Vec2 minWorld, engine::Vec2 maxWorld,
                                           const ScreenView& screen) const {
  engine::Texture image(PREDICT_SIZE, PREDICT_SIZE, engine::TextureFormat::R8);
  PredictImage(CropRect(screen.WorldToScreen(minWorld), screen.WorldToScreen(maxWorld),
                        engine::Vec2(float(screen.width), float(screen.height))),
               image);
  return image;
}

engine::Texture RenderDrawing(const std::vector<std::vector<engine::Vec2>>& strokes, const ScreenView& screen,
                              const CanvasSettings& settings) {
  CanvasSettings unpainted = settings;
  unpainted.paintCanvas = false;  // the image comes from the stamps alone
  SketchCanvas canvas(unpainted);
  std::optional<engine::Vec2> lo, hi;
  auto grow = [&](engine::Vec2 p) {
    lo = lo ? glm::min(*lo, p) : p;
    hi = hi ? glm::max(*hi, p) : p;
  };
  for (const auto& stroke : strokes) {
    if (stroke.empty()) continue;
    canvas.Draw(stroke.front(), stroke.front());  // the press: one stamp
    grow(stroke.front());
    for (size_t i = 1; i < stroke.size(); ++i) {
      canvas.Draw(stroke[i - 1], stroke[i]);
      grow(stroke[i]);
    }
    canvas.Draw(stroke.back(), stroke.back());  // the lift at the last point
  }
  // Without a point there is no box to crop, so the result is a default-constructed texture.
  if (!lo) return {};
  return canvas.PredictImage(*lo, *hi, screen);
}

}  // namespace DrawAI
