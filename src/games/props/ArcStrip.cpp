/*
 * Builds a flat triangle strip along an arc. FromPoints reduces the control points to a radius and
 * angles, Sweep turns the angles into a signless extent, and Build walks that extent in equal
 * steps, applying the direction itself.
 */
#include "games/props/ArcStrip.h"

#include <cmath>

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

ArcShape ArcShape::FromPoints(engine::Vec2 center, engine::Vec2 start, engine::Vec2 end, bool isLoop,
                              bool isClockwise) {
  ArcShape arc;
  arc.center = center;
  arc.radius = glm::distance(center, start);
  arc.startAngle = std::atan2(start.y - center.y, start.x - center.x);
  if (!isLoop) arc.endAngle = std::atan2(end.y - center.y, end.x - center.x);
  arc.isLoop = isLoop;
  arc.isClockwise = isClockwise;
  return arc;
}

float ArcShape::Sweep() const {
  if (isLoop) return kTwoPi;
  float sweep = isClockwise ? startAngle - endAngle : endAngle - startAngle;
  // atan2 stays within -π ... π, so one added turn is enough. Counter-clockwise from 170° to -170°
  // gives -340°, which becomes 20°.
  if (sweep < 0) sweep += kTwoPi;
  return sweep;
}

TracedStrip ArcShape::Build(float width) const {
  TracedStrip strip;
  const float sweep = Sweep();
  // At least one step, so a zero sweep or radius divides by no zero below. A full circle of radius
  // 1 needs 6.283 / 0.05 = 125.7, so 126 steps.
  const int steps = std::max(1, static_cast<int>(std::ceil(sweep * radius / MESH_SPLIT_DISTANCE)));
  const float direction = isClockwise ? -1.0f : 1.0f;
  const float outer = radius + width * 0.5f, inner = radius - width * 0.5f;
  for (int k = 0; k <= steps; ++k) {
    const float theta = startAngle + direction * (sweep / steps) * k;
    const engine::Vec2 dir(std::cos(theta), std::sin(theta));
    strip.totalDistance = sweep * radius * k / steps;
    strip.path.push_back({center + radius * dir, strip.totalDistance});
    // Outer edge first when clockwise, inner first otherwise: the strip's
    // triangles then face the camera either way.
    const engine::Vec2 first = center + (isClockwise ? outer : inner) * dir;
    const engine::Vec2 second = center + (isClockwise ? inner : outer) * dir;
    strip.vertices.emplace_back(first, 0);
    strip.vertices.emplace_back(second, 0);
    if (k > 0) {
      // j is this cross-section's first vertex. At k = 1 it is 2, giving triangles (0, 2, 1) and
      // (1, 2, 3).
      const auto j = static_cast<uint32_t>(2 * k);
      strip.triangles.insert(strip.triangles.end(), {j - 2, j, j - 1, j - 1, j, j + 1});
    }
  }
  return strip;
}
