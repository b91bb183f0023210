/*
 * Each piece adds four vertices and two path entries, so an inner joint appears twice in the path
 * table, both times with the same distance. No points give an empty strip.
 */
#include "games/props/PolylineStrip.h"

TracedStrip BuildPolylineStrip(std::span<const engine::Vec2> points, int pieces, float width) {
  TracedStrip strip;
  const int count = static_cast<int>(points.size());
  if (count == 0) return strip;
  for (int i = 0; i < pieces; ++i) {
    const engine::Vec2 p0 = points[i % count], p1 = points[(i + 1) % count];
    const engine::Vec2 s = TracedStrip::HalfSide(p1 - p0, width);
    const auto k = static_cast<uint32_t>(strip.vertices.size());
    for (const engine::Vec2 v : {p0 - s, p0 + s, p1 - s, p1 + s}) strip.vertices.emplace_back(v, 0);
    strip.path.push_back({p0, strip.totalDistance});
    strip.totalDistance += glm::distance(p0, p1);
    strip.path.push_back({p1, strip.totalDistance});
    // The two triangles share the diagonal k + 1 to k + 2; the first piece gives 0, 2, 1 and 1, 2,
    // 3.
    strip.triangles.insert(strip.triangles.end(), {k, k + 2, k + 1, k + 1, k + 2, k + 3});
  }
  return strip;
}
