#pragma once
// The nail variant of the paint canvas: paints in the nail texture's own
// coordinates (0 ... 1 on both axes), one layer at a time, each with a
// colour and a mask. The brush is clipped by the selected layer's mask
// ("HAS_MASK", "_MaskTex" sampled at the stamp's place through
// "_Canvas_ST"), so paint lands only where the layer may be painted.
//
// The canvas camera is centred on the world origin; canvasSize is twice its
// orthographic size (read, not set). A stamp at texture coordinate uv is the
// brush mesh moved to ((uv - 0.5) * canvasSize, 0) and scaled by penSize.
#include <memory>
#include <vector>

#include "games/paint/CanvasBrush.h"
#include "games/paint/CanvasCamera.h"

namespace Paint {

// One paint layer of a nail: its colour and where it may paint (red channel).
struct PaintLayer {
  engine::Color color{1, 1, 1, 1};
  std::shared_ptr<const engine::Texture> mask;
};

// What the scene gives a nail canvas.
struct NailCanvasParts {
  engine::Ref<engine::Camera> canvasCamera;     // targets the nail's canvas render texture
  engine::Ref<engine::GameObject> brushObject;  // the brush template ("Paint/Brush"; the canvas copies its material)
  std::shared_ptr<const engine::Texture> clearTexture;  // copied in when painting begins; may be null
  float maxBrushUVDistance = 0.01f;                     // texture-coordinate distance between two stamps
  float penSize = 3;
};

class NailCanvas {
 public:
  explicit NailCanvas(NailCanvasParts parts);

  // A camera target and a brush material: every other call does nothing without them.
  bool IsValid() const { return camera_.IsValid() && brush_.IsValid(); }

  // Stores the layers and selects none (the brush is unclipped).
  void SetPaintLayers(std::vector<PaintLayer> fillMasks);
  // Selects layer `value`: nothing when it is already selected; a value
  // past the last layer (or below 0) selects none. A layer sets the
  // brush's "_Color" to its colour and clips the brush by its mask.
  void SetMaskIndex(int value);
  void SetPenSize(float value) { penSize_ = value; }

  // Starts painting: the camera stops clearing and the clear texture is copied in.
  void BeginDraw();
  // Paints the stroke piece between two nail texture coordinates.
  void Draw(engine::Vec2 lastTexCoord, engine::Vec2 texCoord);
  // One stamp of penSize (or `penSize`) at texture coordinate `uv`.
  void DrawMesh(engine::Vec2 uv) { DrawMesh(uv, penSize_); }
  void DrawMesh(engine::Vec2 uv, float penSize);
  // Stops painting: the camera clears to its background colour again.
  void EndDraw();

  int maskIndex() const { return maskIndex_; }
  float penSize() const { return penSize_; }
  float canvasSize() const { return canvasSize_; }
  const std::vector<PaintLayer>& paintLayers() const { return paintLayers_; }
  const engine::Material* BrushMaterial() const { return brush_.brushMaterial.get(); }
  engine::RenderTexture* Texture() const { return camera_.Target(); }

 private:
  void SelectNoLayer();

  NailCanvasParts parts_;
  CanvasCamera camera_;
  CanvasBrush brush_;
  float canvasSize_ = 0;
  float penSize_ = 3;
  int maskIndex_ = -1;
  std::vector<PaintLayer> paintLayers_;
};

}  // namespace Paint
