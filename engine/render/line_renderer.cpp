/*
 * Packs the component's points, widths, colours and loop flag into one PolylineDraw, which Collect
 * queues for the frame and BakeMesh turns into a mesh at once. Only the queued draw gets a model
 * matrix and sort data.
 */
#include "engine/render/line_renderer.h"

#include <cassert>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/polyline.h"

namespace engine {

void LineRenderer::SetPosition(int index, const Vec3& position) {
  assert(index >= 0 && index < positionCount());
  positions[index] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  assert(index >= 0 && index < positionCount());
  return positions[index];
}

PolylineDraw LineRenderer::Polyline() const {
  PolylineDraw line;
  line.positions = positions;
  line.startWidth = startWidth;
  line.endWidth = endWidth;
  line.startColor = startColor;
  line.endColor = endColor;
  line.loop = loop;
  // A raw pointer that keeps nothing alive: the material must outlast the draw's use.
  line.material = sharedMaterial.get();
  return line;
}

void LineRenderer::BakeMesh(Mesh& mesh) const {
  const Camera* camera = Camera::main();
  BakePolylineMesh(Polyline(), mesh, camera ? camera->transform().forward() : Vec3(0, 0, 1));
}

void LineRenderer::Collect(FrameDrawList& frame) const {
  // Fewer than two points make no segment, so nothing is queued.
  if (positions.size() < 2) return;
  PolylineDraw line = Polyline();
  if (!useWorldSpace) line.model = transform().localToWorldMatrix();
  line.sort = Sort();
  frame.polylines.push_back(std::move(line));
}

}  // namespace engine
