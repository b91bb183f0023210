#pragma once
// The parking variant of the paint canvas: the drawn paths on the ground.
// It paints from the game's begin to its end (the camera clears depth only)
// and is emptied explicitly.
//
// Canvas space: a ground point (x, z) becomes (-x, -z); a stamp at canvas
// point p is the brush mesh at (p * 5 / 3, 0) in front of the canvas
// camera, which sits on the world origin with orthographic size
// canvasRow / brushRow / 2 (one unit is brushRow pixels). So the canvas
// covers the ground square of side canvasSize * 3 / 5 centred on the origin,
// turned half a turn (the display surface's texture coordinates undo that).
//
// Stamps are snapped to whole pixels, and a stamp on the pixel of the one
// before it is skipped: at the path's 0.001 spacing most stamps repeat the
// last one exactly, and a hard-edged brush (texels fully on or off) copied
// again onto the same pixels changes nothing.
#include <memory>

#include "engine/render/mesh_renderer.h"
#include "games/paint/CanvasBrush.h"
#include "games/paint/CanvasCamera.h"

namespace Paint {

// What the scene gives a parking canvas.
struct ParkingCanvasParts {
  engine::Ref<engine::Camera> canvasCamera;              // targets the path render texture
  engine::Ref<engine::GameObject> brushObject;           // the brush template (the canvas copies its material)
  engine::Ref<engine::MeshRenderer> drawCanvasRenderer;  // the ground surface showing the canvas
  std::shared_ptr<const engine::Texture> clearTexture;   // an empty canvas; null: the camera's background
  float brushSize = 1;                                   // brush pixels per brush texel
  float maxBrushDistance = 0.001f;                       // canvas units between two stamps
};

class ParkingCanvas {
 public:
  // Init: brush size, the camera's view; the display shows the canvas and
  // gets "_PaintColor" black.
  explicit ParkingCanvas(ParkingCanvasParts parts);
  bool IsValid() const { return camera_.IsValid() && brush_.IsValid() && brushRow_ > 0; }

  // Game begin: the camera clears depth only and the canvas is emptied.
  void BeginGame();
  // Game end: the camera clears to its background colour again.
  void EndGame();
  // Empties the canvas (every path disappears from view).
  void ClearImage();
  // A world point on the ground in canvas units.
  static engine::Vec2 ConvertPoint(const engine::Vec3& point) { return {-point.x, -point.z}; }
  // Paints the path piece between two world points on the ground.
  void Draw(const engine::Vec3& lastPosition, const engine::Vec3& position);
  // The brush's "_Color".
  void SetPathColor(const engine::Color& color);

  int brushCol() const { return brushCol_; }
  int brushRow() const { return brushRow_; }
  float canvasSize() const { return canvasSize_; }
  engine::RenderTexture* Texture() const { return camera_.Target(); }
  const engine::Material* BrushMaterial() const { return brush_.brushMaterial.get(); }

 private:
  void DrawMesh(engine::Vec2 canvasPoint);

  ParkingCanvasParts parts_;
  CanvasCamera camera_;
  CanvasBrush brush_;
  int brushCol_ = 0, brushRow_ = 0, canvasCol_ = 0, canvasRow_ = 0;
  float canvasSize_ = 0;
  // Lower-left pixel of the last stamp (none after a clear).
  bool hasLastStamp_ = false;
  int lastX_ = 0, lastY_ = 0;
};

}  // namespace Paint
