#pragma once
// Compares two screenshots on RGB (alpha differs between back ends at
// sprite edges): the share of pixels whose largest channel difference
// exceeds `pixelTolerance` (0..255).
#include <cstdlib>

#include "engine/render/texture.h"

inline double ShareOfDifferentPixels(const engine::Texture& a, const engine::Texture& b, int pixelTolerance) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return 1.0;
  long different = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      const engine::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      if (d > pixelTolerance) ++different;
    }
  return static_cast<double>(different) / (static_cast<double>(a.Width()) * a.Height());
}
