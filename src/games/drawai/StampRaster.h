#pragma once
// The classifier's image of a drawing, worked out from the brush stamps
// themselves rather than from the painted canvas texture.
//
// It gives the very bytes that cropping the stamped canvas and box-scaling
// the crop to the image size give (hard-edged opaque brush, ink and
// background as the only canvas colours): each image pixel is the
// background-and-ink mean over its footprint, and the ink's share of that
// footprint is summed from the inked pixel runs of each canvas row inside
// the crop. The cost grows with the ink, not with the canvas or crop size.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace DrawAI {

class StampRaster {
 public:
  // A canvas of `canvasPixels` squared, stamped with `brush` (its texels
  // with alpha 0 leave the canvas untouched, all others ink it).
  StampRaster(int canvasPixels, const engine::Texture& brush);

  // One brush stamp covering `rect` (canvas pixels), as engine::Stamp places it.
  void Add(const engine::Rect& rect);
  void Clear() { stamps.clear(); }
  bool Empty() const { return stamps.empty(); }

  // The crop `crop` (canvas pixels; parts outside the canvas are
  // background) scaled to all of `image`, with the box filter's rounding.
  void Rasterise(const engine::PixelRect& crop, engine::Color32 background, engine::Color32 ink,
                 engine::Texture& image) const;

 private:
  struct Run {
    int first, last;  // inclusive, crop columns
  };
  // The ink runs of every crop row, merged so that no pixel counts twice.
  std::vector<std::vector<Run>> InkRuns(const engine::PixelRect& crop) const;
  // Per image pixel (row-major), the ink's weight in its box footprint.
  std::vector<uint64_t> InkWeights(const engine::PixelRect& crop, int columns, int rows) const;

  int canvasPixels;
  int brushWidth, brushHeight;
  // Per brush row, the inked texel range [first, last]; first > last when none.
  std::vector<Run> brushRows;
  std::vector<engine::Rect> stamps;
};

}  // namespace DrawAI
