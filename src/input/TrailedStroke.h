#pragma once
// A gesture stroke with a particle trail under the finger: the stroke
// buffer of StrokeCapture plus the trail that starts at the press, follows
// each drag and stops at the release. Points may be taken in the local
// space of a drawing area (`space`), else in world x and y.
#include <optional>
#include <string>

#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "input/StrokeCapture.h"

class TrailedStroke {
 public:
  StrokeCapture capture;
  engine::Ref<engine::ParticleSystem> trail;  // may be empty
  engine::Ref<engine::Transform> space;       // may be empty: world x and y

  // Starts a stroke at a world position (the game has checked its state).
  void Down(const engine::Vec3& world);
  // Adds a world position while a stroke is in progress.
  void Drag(const engine::Vec3& world);
  // Ends the stroke: nothing when none is in progress, else the upper-case
  // gesture name or "" (see StrokeCapture::Up).
  std::optional<std::string> Up(const StrokeCapture::Recognize& recognize);

 private:
  engine::Vec2 StrokePoint(const engine::Vec3& world) const;
};
