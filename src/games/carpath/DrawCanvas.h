#pragma once
// The CarPath canvas item: the parking variant of the paint canvas
// (games/paint/ParkingCanvas.h), which shows the drawn paths on the ground.
// It paints from the game's begin to its end and is emptied explicitly.
#include <memory>
#include <optional>

#include "games/carpath/GameItem.h"
#include "games/paint/ParkingCanvas.h"

namespace CarPathGame {

class DrawCanvas : public GameItem {
 public:
  // --- scene settings ---
  engine::Ref<engine::Camera> canvasCamera;              // targets the path render texture
  engine::Ref<engine::GameObject> brushObject;           // inactive brush template on the brush layer
  engine::Ref<engine::MeshRenderer> drawCanvasRenderer;  // the ground surface showing the canvas
  std::shared_ptr<engine::Texture> clearTexture;         // an empty canvas; none: the camera's background
  float brushSize = 1;
  float maxBrushDistance = 0.001f;

  // On creation: Init.
  void Awake() override { Init(); }
  void Init();
  // Begin: the camera clears depth only, the canvas is emptied. End: it clears again.
  void BeginGame() override;
  void EndGame() override;

  void ClearImage();
  static engine::Vec2 ConvertPoint(const engine::Vec3& point) { return Paint::ParkingCanvas::ConvertPoint(point); }
  // Paints the path piece between two world points on the ground.
  void Draw(const engine::Vec3& lastPosition, const engine::Vec3& position);
  void SetPathColor(const engine::Color& color);

  const Paint::ParkingCanvas* Canvas() const { return canvas_ ? &*canvas_ : nullptr; }

 private:
  std::optional<Paint::ParkingCanvas> canvas_;
};

}  // namespace CarPathGame
