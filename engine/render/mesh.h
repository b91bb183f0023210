#pragma once
// Triangle meshes in CPU memory. The GL back end uploads a mesh when its
// version changes. Front faces are clockwise as seen by the camera.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// Axis-aligned box given by its centre and half sizes.
struct Bounds {
  Vec3 center{0};
  Vec3 extents{0};
  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  bool operator==(const Bounds&) const = default;
};

class Mesh {
 public:
  // Vertex attributes: positions in the mesh's local space; normals, texture
  // coordinates and colours are optional (empty) or one per position.
  std::span<const Vec3> Vertices() const { return vertices_; }
  std::span<const Vec3> Normals() const { return normals_; }
  std::span<const Vec2> Uvs() const { return uvs_; }
  std::span<const Color> Colors() const { return colors_; }
  // Three vertex indices per triangle.
  std::span<const uint32_t> Triangles() const { return triangles_; }
  size_t VertexCount() const { return vertices_.size(); }

  // Each setter replaces one array and marks the mesh changed. Set the
  // triangles after the vertices they index; attribute arrays other than
  // the positions must be empty or as long as the positions when drawn.
  void SetVertices(std::vector<Vec3> vertices);
  void SetNormals(std::vector<Vec3> normals);
  void SetUvs(std::vector<Vec2> uvs);
  void SetColors(std::vector<Color> colors);
  // Asserts that the count is a multiple of 3 and every index is in range.
  void SetTriangles(std::vector<uint32_t> triangles);
  // Removes triangles and all vertex arrays.
  void Clear();

  // The box around all positions (zero when there are none); kept until
  // the next RecalculateBounds.
  void RecalculateBounds();
  const Bounds& GetBounds() const { return bounds_; }

  // Changes with every setter call (see Texture::Version).
  uint64_t Version() const { return version_; }

  // A width × height rectangle in the z = 0 plane centred on the origin,
  // texture coordinates 0 … 1, normals towards the camera (−z): the brush
  // and sprite quad.
  static Mesh Quad(float width = 1, float height = 1);

  std::string name;

 private:
  std::vector<Vec3> vertices_, normals_;
  std::vector<Vec2> uvs_;
  std::vector<Color> colors_;
  std::vector<uint32_t> triangles_;
  Bounds bounds_;
  uint64_t version_ = NextContentVersion();
};

}  // namespace engine
