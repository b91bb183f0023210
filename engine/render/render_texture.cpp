#include "engine/render/render_texture.h"

#include "engine/render/cpu_rasterizer.h"

namespace engine {
namespace {

class TintedTexture final : public FragmentShader {
 public:
  TintedTexture(const Texture& texture, const Color& tint) : texture_(texture), tint_(tint.ToVec4()) {}
  bool Shade(const Vec2& uv, const Vec4&, Vec4& out) const override {
    out = texture_.Sample(uv) * tint_;
    return true;
  }

 private:
  const Texture& texture_;
  Vec4 tint_;
};

}  // namespace

void Stamp(Texture& target, const Texture& brush, const Rect& rect, const Color& tint,
           BlendMode blend) {
  const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
  const RasterVertex corners[4] = {
      {{x0, y0}, {0, 0}}, {{x1, y0}, {1, 0}}, {{x1, y1}, {1, 1}}, {{x0, y1}, {0, 1}}};
  const TintedTexture shader(brush, tint);
  RasterizeTriangle(target, corners[0], corners[1], corners[2], shader, blend, target.Bounds());
  RasterizeTriangle(target, corners[0], corners[2], corners[3], shader, blend, target.Bounds());
}

PixelRect ReadPixels(const Texture& source, const PixelRect& rect, Texture& destination,
                     int destX, int destY) {
  // The destination's bounds expressed in source pixels.
  const PixelRect destInSource{rect.x - destX, rect.y - destY, destination.Width(),
                               destination.Height()};
  const PixelRect copied = rect.Intersect(source.Bounds()).Intersect(destInSource);
  for (int y = copied.y; y < copied.y + copied.height; ++y) {
    for (int x = copied.x; x < copied.x + copied.width; ++x) {
      destination.SetPixel(x - rect.x + destX, y - rect.y + destY, source.GetPixel(x, y));
    }
  }
  return copied;
}

}  // namespace engine
