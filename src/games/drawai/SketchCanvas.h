#pragma once
// The DrawAI drawing canvas on the CPU render textures: brush stamps along
// each stroke piece into a square canvas texture, the square crop around the
// drawing, and the classifier's 64 x 64 one-channel image of that crop
// (worked out from the stamps by StampRaster: the same bytes as the crop
// box-scaled to 64 x 64, at a fraction of the cost).
// DrawAI's canvas game item and game delegate their painting and cropping
// here; tools/sketch uses it to render drawings exactly as the game does.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_texture.h"
#include "games/drawai/StampRaster.h"

namespace DrawAI {

struct CanvasSettings {
  int canvasPixels = 768;             // the square canvas texture's side
  float maxBrushDistance = 0.5f;      // largest gap between two stamps, canvas units
  float brushSize = 1.0f;             // world units per canvas unit
  float mainCameraOrthoSize = 12.0f;  // the main camera's orthographic half-height, world units
  float brushDiameter = 0.75f;        // the brush disc, canvas units
  engine::Color32 background{255, 255, 255, 255};
  engine::Color32 ink{0, 0, 0, 255};  // opaque
  // False: the stamps are only recorded for the classifier image and no
  // canvas texture is painted (nothing shows it).
  bool paintCanvas = true;
};

// The portrait screen the player draws on: pixels, and the main camera
// (orthographic, centred on the world origin) that shows the drawing.
struct ScreenView {
  int width = 1080, height = 1920;
  float orthoSize = 12.0f;  // half-height, world units

  engine::Vec2 WorldToScreen(engine::Vec2 world) const;
};

class SketchCanvas {
 public:
  static constexpr int PREDICT_SIZE = 64;
  // What an empty canvas pixel reads as in the one-channel classifier image
  // (a white canvas keeps only its red channel): the classifier's bgColor.
  static constexpr engine::Color CLASSIFIER_BACKGROUND{1.0f, 0.0f, 0.0f, 1.0f};

  // Paints into `target` (square, its side replaces settings.canvasPixels;
  // shared with whatever shows it), or into a canvas of its own when null.
  explicit SketchCanvas(CanvasSettings settings = {}, std::shared_ptr<engine::RenderTexture> target = nullptr);

  // Empties the canvas (the clear texture: the background colour everywhere).
  void ClearImage();

  // Paints the stroke piece between two world points: one stamp at
  // `position` when they are at most maxBrushDistance apart, else evenly
  // spaced stamps after `lastPosition` up to and including `position`.
  void Draw(engine::Vec2 lastPosition, engine::Vec2 position);

  // The square crop rectangle (canvas pixels) around a drawing whose
  // bounding box corners are given in screen pixels: 10 px margin left,
  // below and above, 30 px right, widened to a square on the shorter axis.
  static engine::Rect GenerateRect(engine::Vec2 minVector, engine::Vec2 maxVector, int screenWidth, int screenHeight,
                                   int canvasPixels = 768);

  // The crop of the drawing whose bounding box corners are given in screen
  // pixels (GenerateRect), as an RGB texture; pixels outside the canvas read
  // as background.
  engine::Texture GenerateCachedTexture(engine::Vec2 minScreen, engine::Vec2 maxScreen, engine::Vec2 screenSize) const;
  // The same for a world bounding box seen by `screen`.
  engine::Texture GenerateCachedTexture(engine::Vec2 minWorld, engine::Vec2 maxWorld, const ScreenView& screen) const;

  // Scales a crop into `predictTexture` (area-weighted, so thin lines
  // survive) and reads its pixels `rect` into `image`, the classifier's
  // input (one channel, 64 x 64).
  static void ScaleToPredict(const engine::Texture& cached, engine::RenderTexture& predictTexture,
                             const engine::PixelRect& rect, engine::Texture& image);

  // The crop rectangle (whole canvas pixels) of a drawing whose bounding
  // box corners are in screen pixels.
  engine::PixelRect CropRect(engine::Vec2 minScreen, engine::Vec2 maxScreen, engine::Vec2 screenSize) const;
  // The crop `crop` as the classifier sees it, straight from the stamps:
  // the bytes that ScaleToPredict of GenerateCachedTexture gives, scaled
  // to all of `image`.
  void PredictImage(const engine::PixelRect& crop, engine::Texture& image) const;
  // The crop of a world bounding box as the classifier's 64 x 64 one-channel image.
  engine::Texture PredictImage(engine::Vec2 minWorld, engine::Vec2 maxWorld, const ScreenView& screen) const;

  // The painted canvas texture (settings.paintCanvas only).
  const engine::RenderTexture& Canvas() const { return *canvas; }

 private:
  void DrawMesh(engine::Vec2 pos);

  CanvasSettings settings;
  std::shared_ptr<engine::RenderTexture> canvas;
  float pixelsPerUnit;  // canvas pixels per canvas unit
  engine::Texture brush;
  StampRaster stamps;
};

// Replays touch strokes (world points) the way the game's pointer handlers
// do: a stamp at the press point, pieces between successive points, the
// bounding box of every point, then the classifier image of the whole drawing.
// Strokes without points are skipped; no points at all give an empty canvas crop.
engine::Texture RenderDrawing(const std::vector<std::vector<engine::Vec2>>& strokes, const ScreenView& screen = {},
                              const CanvasSettings& settings = {});

}  // namespace DrawAI
