#pragma once
// Counting what a screenshot shows: pixels near a colour inside a box.
// Screenshots are compared on RGB (alpha differs between back ends).
#include <algorithm>
#include <cstdlib>

#include "engine/render/texture.h"

struct PixelBox {
  int x0, y0, x1, y1;  // pixels, row 0 at the bottom, both ends included
};

// Pixels in `box` whose every RGB channel is within `tolerance` of `rgb` (0xRRGGBB).
inline int CountPixelsNear(const engine::Texture& shot, PixelBox box, unsigned rgb, int tolerance) {
  const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  int count = 0;
  for (int y = std::max(0, box.y0); y <= std::min(shot.Height() - 1, box.y1); ++y)
    for (int x = std::max(0, box.x0); x <= std::min(shot.Width() - 1, box.x1); ++x) {
      const engine::Color32 p = shot.GetPixel(x, y);
      if (std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance) ++count;
    }
  return count;
}
