#pragma once
// The geometry of a traced shape: a flat strip of constant width around a
// path, and the path table (points with their distance from the start
// along the shape). Built by the polyline, arc and curve builders
// (PolylineStrip.h, ArcStrip.h, CurveStrip.h); shown by the tracing game's
// shapes. World units; the strip lies in the z = 0 plane.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

struct TracedStrip {
  struct PathEntry {
    engine::Vec2 point{0};
    float distance = 0;  // from the start along the shape
  };

  // Two vertices per path entry, in path order (a polyline piece's four
  // vertices are its two entries' pairs).
  std::vector<engine::Vec3> vertices;
  std::vector<uint32_t> triangles;
  std::vector<PathEntry> path;
  float totalDistance = 0;

  // Half the strip's width across `direction`, to its right; zero when
  // there is no direction (a piece of no length, a stop on a curve).
  static engine::Vec2 HalfSide(engine::Vec2 direction, float width);

  // Texture coordinates of the vertices: u = distance / totalDistance of
  // the vertex's path entry (0 at the start, 1 at the end), v = 0 on the
  // first vertex of a pair and 1 on the second.
  std::vector<engine::Vec2> Uvs() const;

  // The point at `distance` along the path, blended between the two path
  // entries around it. `pathIndex` is the entry the search starts from and
  // is left at the entry before the point (it only moves forwards, so a
  // distance that grows is found in constant time). The last path point
  // from the end on; the first before the start.
  engine::Vec2 PointAt(float distance, int& pathIndex) const;
};
