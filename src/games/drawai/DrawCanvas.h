#pragma once
// The DrawAI canvas item: paints the player's strokes into the square canvas
// render texture (through SketchCanvas, the same code the sketch model was
// trained and measured on) and shows it on the level's display surface.
//
// Stamps are written straight into the CPU canvas texture when a pointer
// event paints, at the place a canvas camera centred on the world origin
// would draw the brush; so a prediction raised by a finger lift already sees
// the lift's own stamps (a tap included).
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "games/drawai/GameItem.h"
#include "games/drawai/SketchCanvas.h"

namespace DrawAI {

class DrawCanvas : public GameItem {
 public:
  // --- scene settings ---
  // The canvas texture: square (768 pixels in the shipped levels).
  std::shared_ptr<engine::RenderTexture> renderTexture;
  float maxBrushDistance = 0.5f;      // largest gap between two stamps, canvas units
  float brushSize = 1.0f;             // world units per canvas unit
  float mainCameraOrthoSize = 12.0f;  // the main camera's orthographic half-height, world units
  float brushDiameter = 0.75f;        // the round brush, canvas units
  engine::Color inkColor{0, 0, 0, 1};
  // The empty canvas; must read back as the classifier's bgColor.
  engine::Color clearColor{1, 1, 1, 1};
  // Shows renderTexture to the player: its material's "_MainTex" is set to it.
  engine::Ref<engine::MeshRenderer> drawCanvasRenderer;

  // On creation: Init.
  void Awake() override;
  // Builds the canvas on renderTexture and hands it to the display surface.
  void Init();
  // Begin: an empty canvas.
  void BeginGame() override;

  // Empties the canvas (nothing before Init).
  void ClearImage();
  // Paints the stroke piece between two world points (stamps at most
  // maxBrushDistance canvas units apart; one stamp when they are that close).
  void Draw(engine::Vec2 lastPosition, engine::Vec2 position);
  // Kept for the pointer-pressure hook of the platform; does nothing.
  void SetTouchForce(float force) {}

  // The square crop rectangle around a drawing whose bounding box corners
  // are in screen pixels (see SketchCanvas::GenerateRect); empty before Init.
  engine::PixelRect CropRect(engine::Vec2 minScreen, engine::Vec2 maxScreen, engine::Vec2 screenSize) const;
  // The crop as the classifier sees it, scaled to all of `image` (nothing before Init).
  void PredictImage(const engine::PixelRect& crop, engine::Texture& image) const;

  // The painted canvas (null before Init).
  const SketchCanvas* Canvas() const { return canvas ? &*canvas : nullptr; }

 private:
  std::optional<SketchCanvas> canvas;
};

}  // namespace DrawAI
