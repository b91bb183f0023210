/*
 * Moves and tilts the brush towards targets that other calls set. SetPos and UpdateBrushAngle only
 * store the destination and the rotation, and UpdateGame applies them each frame. StartDrawing,
 * BrushUp and StopDrawing clear CanDrawing, and OnBrushDown sets it again.
 */
#include "games/stencil/Brush.h"

#include <algorithm>

#include "engine/core/damping.h"

namespace StencilGame {

void Brush::Awake() {
  if (brushMesh) brushMaterial = brushMesh->material();
  startPos = destinationPos = transform().position();
  next_rotation = transform().localRotation();
}

void Brush::UpdateGame(float dt) {
  engine::Transform& t = transform();
  if (t.position() != destinationPos) t.SetPosition(engine::SmoothDamp(t.position(), destinationPos, velocity, dt, dt));
  if (t.localRotation() != next_rotation) t.SetLocalRotation(next_rotation);
}

void Brush::EndGame() {
  GameItem::EndGame();
  // The destination goes back too, or the next UpdateGame would glide the brush away from rest.
  destinationPos = startPos;
  transform().SetPosition(startPos);
}

void Brush::UpdateBrushAngle(const engine::Vec3& lastPos, const engine::Vec3& position) {
  // Moving up 0.5 units adds 5 degrees; from 28 that would be 33 and is held at 30.
  angle_x_offset = std::clamp(angle_x_offset + (position.y - lastPos.y) * 10, -MAX_ANGLE_X, MAX_ANGLE_X);
  angle_y_offset = std::clamp(angle_y_offset - (position.x - lastPos.x) * 10, -MAX_ANGLE_X, MAX_ANGLE_X);
  next_rotation = engine::QuatFromEuler({angle_x_offset, angle_y_offset, 0});
}

void Brush::ClearTriggers() {
  if (!animator) return;
  // A trigger still waiting could otherwise fire after the new one.
  for (const char* trigger : {"start", "down", "up", "end"}) animator->ResetTrigger(trigger);
}

void Brush::ResetRotation() {
  angle_x_offset = angle_y_offset = 0;
  // w comes first: this is the identity rotation.
  next_rotation = engine::Quat(1, 0, 0, 0);
}

void Brush::StartDrawing() {
  CanDrawing = false;
  if (animator) animator->SetTrigger("start");
}

void Brush::BrushDown() {
  ClearTriggers();
  if (animator) animator->SetTrigger("down");
}

void Brush::BrushUp() {
  CanDrawing = false;
  ClearTriggers();
  if (animator) animator->SetTrigger("up");
  ResetRotation();
}

void Brush::StopDrawing() {
  CanDrawing = false;
  destinationPos = startPos;
  ClearTriggers();
  if (animator) animator->SetTrigger("end");
  ResetRotation();
}

void Brush::SetColor(const engine::Color& color) {
  if (brushMaterial) brushMaterial->SetColor("_Color", color);
}

}  // namespace StencilGame
