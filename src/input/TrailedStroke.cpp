/*
 * Sends each position two ways: flattened to x and y for the stroke buffer, and unchanged in world
 * space for the trail.
 */
#include "input/TrailedStroke.h"

engine::Vec2 TrailedStroke::StrokePoint(const engine::Vec3& world) const {
  const engine::Vec3 p = space ? space->InverseTransformPoint(world) : world;
  return {p.x, p.y};
}

void TrailedStroke::Down(const engine::Vec3& world) {
  capture.Down(StrokePoint(world));
  if (!trail) return;
  trail->transform().SetPosition(world);
  trail->Play();
}

void TrailedStroke::Drag(const engine::Vec3& world) {
  // The capture stands first in the condition so that the point is stored even without a trail.
  if (capture.Drag(StrokePoint(world)) && trail) trail->transform().SetPosition(world);
}

std::optional<std::string> TrailedStroke::Up(const StrokeCapture::Recognize& recognize) {
  std::optional<std::string> gesture = capture.Up(recognize);
  if (gesture && trail) trail->Stop();
  return gesture;
}
