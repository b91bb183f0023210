#include "games/props/CurveStrip.h"

namespace {

// Appends one segment's cross-sections to `strip`, continuing its distance.
void AppendSegment(const CatmullRomSegment& segment, float width, TracedStrip& strip) {
  const float end = segment.t[2];
  float x = segment.t[1];
  engine::Vec2 previous(0);
  for (bool first = true, last = false; !last; first = false) {
    if (x >= end) {
      x = end;
      last = true;
    }
    const engine::Vec2 pos = segment.Position(x), v = segment.Velocity(x);
    const engine::Vec2 s = TracedStrip::HalfSide(v, width);
    const auto j = static_cast<uint32_t>(strip.vertices.size());
    if (!first) {
      strip.totalDistance += glm::distance(pos, previous);
      strip.triangles.insert(strip.triangles.end(), {j - 2, j, j - 1, j - 1, j, j + 1});
    }
    strip.vertices.emplace_back(pos - s, 0);
    strip.vertices.emplace_back(pos + s, 0);
    strip.path.push_back({pos, strip.totalDistance});
    previous = pos;
    // A stop on the curve (zero velocity) makes the step infinite: the
    // segment then ends with its last point.
    x += CurveShape::MESH_SPLIT_DISTANCE / glm::length(v);
  }
}

}  // namespace

CurveShape CurveShape::FromPoints(std::span<const engine::Vec2> points, bool isLoop, float alpha) {
  CurveShape curve;
  const int count = static_cast<int>(points.size());
  // An open curve needs four points, a loop two (fewer make no segment).
  if (count < (isLoop ? 2 : 4)) return curve;
  const int pieces = isLoop ? count : count - 3;
  const int first = isLoop ? -1 : 0;  // a loop's segment k starts at point k − 1
  for (int k = 0; k < pieces; ++k) {
    auto at = [&](int i) { return points[((first + k + i) % count + count) % count]; };
    curve.segments.push_back(CatmullRomSegment::FromPoints(at(0), at(1), at(2), at(3), alpha));
  }
  return curve;
}

TracedStrip CurveShape::Build(float width) const {
  TracedStrip strip;
  for (const CatmullRomSegment& segment : segments) AppendSegment(segment, width, strip);
  return strip;
}
