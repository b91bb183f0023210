#pragma once
// Turns a stroke (points in one plane of constant z) into a three-sided
// square tube seen from the camera side (−z): per segment 12 vertices
// (left, near and right faces, not shared), 12 normals and 6 triangles; no
// end caps, no far side, no texture coordinates. Geometry only.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

class MeshGenerator {
 public:
  // Replaces the content of `mesh` (made when empty, then reused) with the
  // tube along `points`. `length` is the full diagonal of the square
  // cross-section: the corners run length / 2 from the centre line. Each
  // inner ring is perpendicular to the outgoing segment; fewer than two
  // points give an empty mesh.
  static void Generate3DLine(const std::vector<engine::Vec3>& points, std::shared_ptr<engine::Mesh>& mesh,
                             float length);
};
