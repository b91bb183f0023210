#pragma once
// A polyline: a strip through its positions, widths and colours blended
// from start to end along its length.
#include <vector>

#include "engine/render/renderer_component.h"

namespace engine {

class LineRenderer final : public Renderer {
 public:
  std::vector<Vec3> positions;
  float startWidth = 0.1f, endWidth = 0.1f;  // world units
  Color startColor, endColor;
  bool loop = false;
  bool useWorldSpace = true;  // false: positions are local to the transform

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Grows (with zero points) or shrinks the list.
  void SetPositionCount(int count) { positions.resize(count > 0 ? count : 0); }
  // Asserts that `index` is in range.
  void SetPosition(int index, const Vec3& position);
  Vec3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vec3>& points) { positions = points; }

  // Replaces `mesh` with the strip as drawn now, in the positions' own
  // space (the renderer's transform is not applied), facing the main
  // camera (or +Z without one).
  void BakeMesh(Mesh& mesh) const;
  void Collect(FrameDrawList& frame) const override;

 private:
  PolylineDraw Polyline() const;
};

}  // namespace engine
