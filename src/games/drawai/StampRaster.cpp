#include "games/drawai/StampRaster.h"

#include <algorithm>
#include <cmath>

namespace DrawAI {
namespace {

// The rasteriser's rule for rectangles, as engine::Stamp applies it: the
// pixels whose centres lie at or after an edge.
int FirstCentreAtOrAfter(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

int NearestTexel(float t, int size) {
  return engine::SampleTaps(t, size, engine::FilterMode::Point, engine::WrapMode::Clamp).first;
}

// The box filter's weight of source index range [first, last] in image
// index `cell`: source index s spans [s * to, (s + 1) * to), image index i
// spans [i * from, (i + 1) * from).
uint64_t Overlap(int first, int last, int cell, int from, int to) {
  const int64_t begin = std::max<int64_t>(int64_t{first} * to, int64_t{cell} * from);
  const int64_t end = std::min<int64_t>(int64_t{last + 1} * to, int64_t{cell + 1} * from);
  return end > begin ? uint64_t(end - begin) : 0;
}

// Adds `weight` times the column overlap of run [first, last] to every image pixel of `line`.
void AddRun(int first, int last, uint64_t weight, int from, int to, uint64_t* line) {
  const int lastCell = int((int64_t{last + 1} * to - 1) / from);
  for (int cell = int(int64_t{first} * to / from); cell <= lastCell; ++cell)
    line[cell] += weight * Overlap(first, last, cell, from, to);
}

}  // namespace

StampRaster::StampRaster(int canvasPixels, const engine::Texture& brush)
    : canvasPixels(canvasPixels), brushWidth(brush.Width()), brushHeight(brush.Height()) {
  brushRows.assign(brushHeight, Run{brushWidth, -1});
  for (int y = 0; y < brushHeight; ++y)
    for (int x = 0; x < brushWidth; ++x)
      if (brush.GetPixel(x, y).a != 0) {
        brushRows[y].first = std::min(brushRows[y].first, x);
        brushRows[y].last = std::max(brushRows[y].last, x);
      }
}

void StampRaster::Add(const engine::Rect& rect) {
  if (rect.width > 0 && rect.height > 0 && brushWidth > 0) stamps.push_back(rect);
}

std::vector<std::vector<StampRaster::Run>> StampRaster::InkRuns(const engine::PixelRect& crop) const {
  const engine::PixelRect area = crop.Intersect({0, 0, canvasPixels, canvasPixels});
  std::vector<std::vector<Run>> rows(crop.height);
  std::vector<int> columnTexels;  // per covered column of a stamp, its brush texel column
  for (const engine::Rect& rect : stamps) {
    const int x0 = std::max(FirstCentreAtOrAfter(rect.x), area.x);
    const int x1 = std::min(FirstCentreAtOrAfter(rect.x + rect.width), area.x + area.width);
    const int y0 = std::max(FirstCentreAtOrAfter(rect.y), area.y);
    const int y1 = std::min(FirstCentreAtOrAfter(rect.y + rect.height), area.y + area.height);
    if (x0 >= x1) continue;  // wholly beside the crop
    columnTexels.clear();
    for (int x = x0; x < x1; ++x) columnTexels.push_back(NearestTexel((x + 0.5f - rect.x) / rect.width, brushWidth));
    for (int y = y0; y < y1; ++y) {
      const Run texels = brushRows[NearestTexel((y + 0.5f - rect.y) / rect.height, brushHeight)];
      // Texel columns grow with x, so the inked pixels of the row are one run.
      int first = x1, last = x0 - 1;  // no run yet
      for (int x = x0; x < x1; ++x) {
        const int texel = columnTexels[x - x0];
        if (texel < texels.first || texel > texels.last) continue;
        first = std::min(first, x);
        last = x;
      }
      if (first <= last) rows[y - crop.y].push_back({first - crop.x, last - crop.x});
    }
  }
  for (std::vector<Run>& runs : rows) {
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.first < b.first; });
    std::vector<Run> merged;
    for (const Run& run : runs) {
      if (!merged.empty() && run.first <= merged.back().last + 1)
        merged.back().last = std::max(merged.back().last, run.last);
      else merged.push_back(run);
    }
    runs = std::move(merged);
  }
  return rows;
}

std::vector<uint64_t> StampRaster::InkWeights(const engine::PixelRect& crop, int columns, int rows) const {
  std::vector<uint64_t> weights(size_t(columns) * size_t(rows), 0);
  const std::vector<std::vector<Run>> runs = InkRuns(crop);
  for (int y = 0; y < crop.height; ++y) {
    if (runs[y].empty()) continue;
    const int lastCell = int((int64_t{y + 1} * rows - 1) / crop.height);
    for (int cell = int(int64_t{y} * rows / crop.height); cell <= lastCell; ++cell) {
      const uint64_t rowWeight = Overlap(y, y, cell, crop.height, rows);
      if (rowWeight == 0) continue;
      uint64_t* line = weights.data() + size_t(cell) * size_t(columns);
      for (const Run& run : runs[y]) AddRun(run.first, run.last, rowWeight, crop.width, columns, line);
    }
  }
  return weights;
}

void StampRaster::Rasterise(const engine::PixelRect& crop, engine::Color32 background, engine::Color32 ink,
                            engine::Texture& image) const {
  if (crop.IsEmpty() || image.IsEmpty()) return;
  const int columns = image.Width(), rows = image.Height();
  const std::vector<uint64_t> weights = InkWeights(crop, columns, rows);
  // Every footprint weighs the whole crop's area; the mean is rounded as the box filter rounds it.
  const uint64_t total = uint64_t(crop.width) * uint64_t(crop.height);
  auto mean = [total](uint8_t bg, uint8_t fg, uint64_t inked) {
    return uint8_t((bg * (total - inked) + fg * inked + total / 2) / total);
  };
  auto pixels = image.MutablePixels();
  for (size_t i = 0; i < pixels.size(); ++i) {
    const uint64_t w = weights[i];
    // The crop is an opaque RGB image.
    pixels[i] =
        image.Convert({mean(background.r, ink.r, w), mean(background.g, ink.g, w), mean(background.b, ink.b, w), 255});
  }
}

}  // namespace DrawAI
