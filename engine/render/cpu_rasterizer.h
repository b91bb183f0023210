#pragma once
// Software triangle drawing into CPU textures. This is how cameras that
// target a CPU render texture (the paint canvases) draw, in every back end,
// so what a canvas holds is exact and the same with or without a GPU.
//
// Rules: a pixel is drawn when its centre (x + 0.5, y + 0.5) lies inside the
// triangle; a centre exactly on an edge belongs to one side only (bottom and
// left edges own it), so two triangles sharing an edge draw each pixel once
// and a rectangle covers the centres in [x0, x1) × [y0, y1). Both windings are drawn
// (no culling). No depth buffer: later triangles draw over earlier ones.
// Texture coordinates and colours are interpolated linearly (no perspective
// correction; canvas cameras are orthographic).
#include "engine/render/blend.h"
#include "engine/render/texture.h"

namespace engine {

struct RasterVertex {
  Vec2 position;  // target pixels; (0, 0) is the lower-left corner of the texture
  Vec2 uv;
  Vec4 color{1, 1, 1, 1};
};

// The per-pixel part of a shader: writes the colour (channels in [0, 1], not
// premultiplied) for interpolated texture coordinate `uv` and vertex colour
// into `out`, or returns false to leave the pixel alone (GLSL's discard).
class FragmentShader {
 public:
  virtual ~FragmentShader() = default;
  virtual bool Shade(const Vec2& uv, const Vec4& vertexColor, Vec4& out) const = 0;
};

// Draws one triangle into `target`, limited to the pixels of `clip`.
void RasterizeTriangle(Texture& target, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                       const FragmentShader& shader, BlendMode blend, const PixelRect& clip);

}  // namespace engine
