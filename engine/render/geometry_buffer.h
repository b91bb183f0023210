#pragma once
// Vertices and triangles being built on the CPU: baked polylines, sprite
// and text batches, UI quads.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Mesh;

struct GeometryBuffer {
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;
  std::vector<Vec4> colors;
  std::vector<uint32_t> indices;  // three per triangle

  uint32_t VertexCount() const { return static_cast<uint32_t>(positions.size()); }
  void AddVertex(const Vec3& position, const Vec2& uv, const Vec4& color);
  // Two triangles over four vertices given counter-clockwise from `first`.
  void AddQuad(uint32_t first);
  // A rectangle: corners of `rect` in the z = 0 plane of `model`, texture
  // coordinates from `uvRect`.
  void AddRect(const Rect& rect, const Rect& uvRect, const Vec4& color, const Mat4& model);
  // The part of a rectangle swept by a clock hand from its centre: a fan
  // of triangles from `startDegrees` (0 = right, 90 = up) through
  // `amount` × 360° (clockwise or not), reaching the rectangle's edges and
  // corners; texture coordinates follow the rectangle as in AddRect.
  void AddRadialFan(const Rect& rect, const Rect& uvRect, const Vec4& color, float amount, float startDegrees,
                    bool clockwise);
  void Clear();
  // Copies everything into `mesh` (positions, UVs, colours, triangles,
  // normals towards −z) and recalculates its bounds.
  void CopyTo(Mesh& mesh) const;
};

}  // namespace engine
