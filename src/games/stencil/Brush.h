#pragma once
// The brush model: glides after the finger with critically damped
// smoothing, tilts with the stroke, and tells the game when it touches the
// picture. Its animations (triggers "start", "down", "up", "end") lower and
// lift the model; "start" and "down" call OnBrushDown when the tip meets
// the picture, and only then does the brush paint.
#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/render/renderer_component.h"
#include "games/stencil/GameItem.h"

namespace StencilGame {

class Brush : public GameItem {
 public:
  static constexpr float MAX_ANGLE_X = 30;  // degrees, either way, about x and about y

  // --- scene settings ---
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Renderer> brushMesh;  // the part tinted in the layer colour

  // --- state ---
  engine::Vec3 startPos{0};                      // where the brush rests
  float angle_x_offset = 0, angle_y_offset = 0;  // degrees
  engine::Quat next_rotation{1, 0, 0, 0};
  engine::Material* brushMaterial = nullptr;  // the tinted part's own material
  engine::Vec3 destinationPos{0};
  bool CanDrawing = false;
  engine::Vec3 velocity{0};  // of the glide, kept between frames

  // On creation: own material; rest and destination at the current
  // position; the current local rotation as the one to keep.
  void Awake() override;
  // Each frame: glide towards destinationPos (smoothing time dt), turn to next_rotation.
  void UpdateGame(float dt) override;
  // Back at rest.
  void EndGame() override;

  // Tilts by the stroke's movement: 10 degrees per world unit, clamped to ±30.
  void UpdateBrushAngle(const engine::Vec3& lastPos, const engine::Vec3& position);
  void StartDrawing();
  void BrushDown();
  void BrushUp();
  void StopDrawing();
  // The animations' contact event: painting may start.
  void OnBrushDown() { CanDrawing = true; }
  void SetColor(const engine::Color& color);
  void SetPos(const engine::Vec3& position) { destinationPos = position; }

 private:
  void ClearTriggers();
  void ResetRotation();
};

}  // namespace StencilGame
