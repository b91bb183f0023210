#include "engine/render/cpu_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Twice the signed area of (a, b, p) as a function of p: positive when p
// lies left of a → b. The end points are put in a fixed order first, so the
// two triangles that share an edge get exactly opposite values for it and
// never both claim (or both miss) a pixel centre on it.
class EdgeFunction {
 public:
  EdgeFunction(Vec2 a, Vec2 b) {
    if (b.x < a.x || (b.x == a.x && b.y < a.y)) {
      std::swap(a, b);
      sign_ = -1;
    }
    origin_ = a;
    delta_ = b - a;
  }
  float operator()(Vec2 p) const { return sign_ * (delta_.x * (p.y - origin_.y) - delta_.y * (p.x - origin_.x)); }

 private:
  Vec2 origin_, delta_;
  float sign_ = 1;
};

// Which edges own the pixel centres that lie exactly on them: for a
// counter-clockwise triangle (y up), the bottom edges (running left to
// right) and the left edges (running downwards). An axis-aligned rectangle
// then covers exactly the centres in [x0, x1) × [y0, y1).
bool OwnsCentresOnEdge(Vec2 from, Vec2 to) {
  const Vec2 d = to - from;
  return (d.y == 0 && d.x > 0) || d.y < 0;
}

bool Covers(float w, bool ownsEdge) { return w > 0 || (w == 0 && ownsEdge); }

}  // namespace

void RasterizeTriangle(Texture& target, const RasterVertex& a, const RasterVertex& b0, const RasterVertex& c0,
                       const FragmentShader& shader, BlendMode blend, const PixelRect& clip) {
  const float area = EdgeFunction(a.position, b0.position)(c0.position);
  if (area == 0) return;
  // Counter-clockwise from here on.
  const RasterVertex& b = area > 0 ? b0 : c0;
  const RasterVertex& c = area > 0 ? c0 : b0;
  const float invArea = 1.f / std::abs(area);

  const Vec2 lo = glm::min(a.position, glm::min(b.position, c.position));
  const Vec2 hi = glm::max(a.position, glm::max(b.position, c.position));
  const PixelRect box = PixelRect{static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)),
                                  static_cast<int>(std::ceil(hi.x) - std::floor(lo.x)) + 1,
                                  static_cast<int>(std::ceil(hi.y) - std::floor(lo.y)) + 1}
                            .Intersect(clip)
                            .Intersect(target.Bounds());
  if (box.IsEmpty()) return;

  const bool ownsA = OwnsCentresOnEdge(b.position, c.position);  // edge opposite a
  const bool ownsB = OwnsCentresOnEdge(c.position, a.position);
  const bool ownsC = OwnsCentresOnEdge(a.position, b.position);
  const bool flatColor = a.color == b.color && b.color == c.color;  // the usual case: skip blending colours
  const EdgeFunction edgeA(b.position, c.position), edgeB(c.position, a.position), edgeC(a.position, b.position);
  Color32* pixels = target.MutablePixels().data();
  for (int y = box.y; y < box.y + box.height; ++y) {
    Color32* row = pixels + static_cast<size_t>(y) * target.Width();
    for (int x = box.x; x < box.x + box.width; ++x) {
      const Vec2 p(x + 0.5f, y + 0.5f);
      const float wa = edgeA(p), wb = edgeB(p), wc = edgeC(p);
      if (!Covers(wa, ownsA) || !Covers(wb, ownsB) || !Covers(wc, ownsC)) continue;
      const float ka = wa * invArea, kb = wb * invArea, kc = wc * invArea;
      const Vec2 uv = a.uv * ka + b.uv * kb + c.uv * kc;
      const Vec4 color = flatColor ? a.color : a.color * ka + b.color * kb + c.color * kc;
      Vec4 shaded;
      if (shader.Shade(uv, color, shaded)) row[x] = target.Convert(Blend(row[x], shaded, blend));
    }
  }
}

}  // namespace engine
