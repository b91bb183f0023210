#pragma once
// Copying a texture into another of a different size.
#include "engine/render/texture.h"

namespace engine {

enum class ScaleFilter {
  // Each destination pixel is the area-weighted mean of the source pixels
  // its footprint covers: no source pixel is skipped when shrinking (what a
  // 768-pixel canvas scaled to 64 × 64 for the classifier needs).
  Box,
  // Each destination pixel samples the source bilinearly at its centre,
  // clamped at the edges (what a GPU blit does).
  Bilinear,
};

// Fills all of `destination` (any size, not empty) with `source` (not empty)
// stretched to it. Results are rounded to the nearest 8-bit value and are
// the same on every run and machine of this build.
void CopyScaled(const Texture& source, Texture& destination, ScaleFilter filter = ScaleFilter::Box);

}  // namespace engine
