/*
 * Helpers for building and reading a strip: side offsets for its vertices, texture coordinates per
 * path entry, and lookup of a point by distance.
 */
#include "games/props/TracedStrip.h"

engine::Vec2 TracedStrip::HalfSide(engine::Vec2 direction, float width) {
  const float length = glm::length(direction);
  if (length == 0) return engine::Vec2(0);
  const engine::Vec2 n = direction / length;
  // Turns the unit direction a quarter turn clockwise: direction (1, 0) with width 2 gives (0,
  // -1).
  return engine::Vec2(n.y, -n.x) * (width * 0.5f);
}

std::vector<engine::Vec2> TracedStrip::Uvs() const {
  std::vector<engine::Vec2> uvs;
  uvs.reserve(path.size() * 2);
  for (const PathEntry& entry : path) {
    const float u = totalDistance > 0 ? entry.distance / totalDistance : 0;
    uvs.emplace_back(u, 0);
    uvs.emplace_back(u, 1);
  }
  return uvs;
}

// Entries at equal distances are stepped over, so a joint stored twice does no harm. To look
// further back the caller must reset pathIndex, or the result sticks at the entry it points to.
engine::Vec2 TracedStrip::PointAt(float distance, int& pathIndex) const {
  if (path.empty()) return engine::Vec2(0);
  const int last = static_cast<int>(path.size()) - 1;
  if (distance >= totalDistance) return path[last].point;
  while (pathIndex < last && path[pathIndex + 1].distance <= distance) ++pathIndex;
  if (pathIndex >= last) return path[last].point;
  const PathEntry& from = path[pathIndex];
  const PathEntry& to = path[pathIndex + 1];
  const float span = to.distance - from.distance;
  // With entries at 2 and 6, distance 3 gives t = 0.25; a span of zero would otherwise divide by
  // zero.
  const float t = span > 0 ? (distance - from.distance) / span : 0;
  return glm::mix(from.point, to.point, glm::clamp(t, 0.0f, 1.0f));
}
