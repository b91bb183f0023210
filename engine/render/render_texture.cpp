#include "engine/render/render_texture.h"

#include <cmath>
#include <vector>

namespace engine {
namespace {

// The first pixel whose centre (i + 0.5) is at or past `edge`.
int FirstCentreAtOrAfter(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

}  // namespace

// A direct loop over the covered pixels: the brush taps of each column and
// row are worked out once, so a stamp costs one bilinear read and one blend
// per pixel. Coverage is the rasteriser's rule for rectangles: the pixels
// whose centres lie in [x0, x1) × [y0, y1).
void Stamp(Texture& target, const Texture& brush, const Rect& rect, const Color& tint, BlendMode blend) {
  if (rect.width <= 0 || rect.height <= 0 || brush.IsEmpty()) return;
  const PixelRect covered = PixelRect{FirstCentreAtOrAfter(rect.x), FirstCentreAtOrAfter(rect.y), 0, 0};
  const PixelRect pixels = PixelRect{covered.x, covered.y, FirstCentreAtOrAfter(rect.x + rect.width) - covered.x,
                                     FirstCentreAtOrAfter(rect.y + rect.height) - covered.y}
                               .Intersect(target.Bounds());
  if (pixels.IsEmpty()) return;

  std::vector<AxisTaps> columns(pixels.width);
  for (int i = 0; i < pixels.width; ++i) {
    const float u = (pixels.x + i + 0.5f - rect.x) / rect.width;
    columns[i] = SampleTaps(u, brush.Width(), brush.filter, brush.wrap);
  }
  const Vec4 tintColor = tint.ToVec4();
  auto out = target.MutablePixels();
  for (int y = pixels.y; y < pixels.y + pixels.height; ++y) {
    const AxisTaps row = SampleTaps((y + 0.5f - rect.y) / rect.height, brush.Height(), brush.filter, brush.wrap);
    Color32* line = out.data() + static_cast<size_t>(y) * target.Width();
    for (int i = 0; i < pixels.width; ++i) {
      Color32& p = line[pixels.x + i];
      p = target.Convert(Blend(p, brush.Sample(columns[i], row) * tintColor, blend));
    }
  }
}

PixelRect ReadPixels(const Texture& source, const PixelRect& rect, Texture& destination, int destX, int destY) {
  // The destination's bounds expressed in source pixels.
  const PixelRect destInSource{rect.x - destX, rect.y - destY, destination.Width(), destination.Height()};
  const PixelRect copied = rect.Intersect(source.Bounds()).Intersect(destInSource);
  for (int y = copied.y; y < copied.y + copied.height; ++y) {
    for (int x = copied.x; x < copied.x + copied.width; ++x) {
      destination.SetPixel(x - rect.x + destX, y - rect.y + destY, source.GetPixel(x, y));
    }
  }
  return copied;
}

}  // namespace engine
