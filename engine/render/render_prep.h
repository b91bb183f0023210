#pragma once
// Back-end-neutral preparation of a frame: cameras in drawing order, each
// with its visible items sorted and merged into batches, and one buffer of
// per-frame geometry (sprites, polylines, text and UI quads in world or
// screen space). The GL and null back ends both render a PreparedFrame.
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/geometry_buffer.h"

namespace engine {

struct Batch {
  const Material* material = nullptr;
  const Texture* mainTexture = nullptr;     // replaces the material's "_MainTex" when set
  const Mesh* mesh = nullptr;               // drawn with `model`; null: frame geometry
  uint32_t firstIndex = 0, indexCount = 0;  // range of the frame's indices
  Mat4 model{1};
};

struct RenderPass {
  CameraView camera;  // the UI pass: a pixel camera that clears nothing
  Mat4 viewProjection{1};
  Vec2 targetSize;  // pixels of the target (texture or logical screen)
  PixelRect viewport;
  std::vector<Batch> batches;
};

struct PreparedFrame {
  GeometryBuffer geometry;
  std::vector<RenderPass> passes;
};

// Fills `out` (reusing its memory) from `frame` for a logical screen of
// `screenSize` pixels. Order of passes: cameras with a target texture, then
// screen cameras, each group by ascending depth, then the UI. Within a
// camera: items on a layer of its culling mask, sorted by render queue,
// sorting layer, order in layer, then (in queues from 2500 on, the blended
// ones) back to front by the distance of their centre along the camera's
// view, then submission order; neighbours that
// share material and texture are merged into one batch. Polylines are
// built facing the camera that draws them.
void PrepareFrame(const FrameDrawList& frame, Vec2 screenSize, PreparedFrame& out);

// The shared materials used when a draw gives none.
const Material& DefaultSpriteMaterial();
const Material& DefaultLineMaterial();
const Material& DefaultUiMaterial();
const Material& DefaultTextMaterial();

}  // namespace engine
