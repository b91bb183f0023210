#pragma once
// Render textures: textures that cameras draw into, plus the immediate
// operations on them that the paint canvases use (brush stamps, read-back).
#include "engine/render/blend.h"
#include "engine/render/texture.h"

namespace engine {

// Where a camera that targets this texture draws.
enum class RenderPath {
  // The CPU rasteriser, in every back end: exact, testable, no GPU needed
  // (paint canvases, read-back sources).
  Cpu,
  // A GL framebuffer, read back into the texture after the camera has drawn
  // (3D views shown on a surface). The null back end leaves it untouched.
  Gpu,
};

class RenderTexture : public Texture {
 public:
  RenderTexture() = default;
  RenderTexture(int width, int height, RenderPath path = RenderPath::Cpu, TextureFormat format = TextureFormat::RGBA8)
      : Texture(width, height, format), path(path) {}

  RenderPath path = RenderPath::Cpu;
};

// Draws `brush` stretched over `rect` of `target`: `rect` is in target
// pixels, lower-left corner and size (fractions allowed; may reach past the
// edges, which clips). Each brush sample is multiplied by `tint` and
// combined with `blend`. Covers the pixels whose centres lie inside `rect`
// (left and bottom edges included), like a camera drawing the same quad.
// The brush is sampled with its own filter and wrap modes; a brush drawn at
// its own size on whole pixels is copied exactly.
void Stamp(Texture& target, const Texture& brush, const Rect& rect, const Color& tint = {},
           BlendMode blend = BlendMode::Alpha);

// Copies the pixels of `rect` of `source` into `destination`: destination
// pixel (destX + i, destY + j) receives source pixel (rect.x + i, rect.y + j)
// wherever both exist. So a rectangle reaching past the source's edges is
// clipped and the rest keeps its place; destination pixels that receive
// nothing are left as they were. Returns the source pixels actually copied.
PixelRect ReadPixels(const Texture& source, const PixelRect& rect, Texture& destination, int destX = 0, int destY = 0);

}  // namespace engine
