#include "engine/render/texture_scale.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

struct Tap {
  int index;
  uint64_t weight;  // overlap in units of 1 / (destination size)
};

// For each of the `to` destination cells along an axis, the source cells
// whose span overlaps the cell's footprint [i, i + 1) · from / to, weighted
// by the overlap. Measured in units of 1 / `to`, every boundary is a whole
// number, so the weights are exact integers summing to `from` per cell.
std::vector<std::vector<Tap>> BoxTaps(int from, int to) {
  std::vector<std::vector<Tap>> taps(to);
  for (int i = 0; i < to; ++i) {
    const int64_t begin = int64_t{i} * from, end = int64_t{i + 1} * from;
    for (int64_t s = begin / to; s * to < end; ++s) {
      const int64_t overlap = std::min((s + 1) * to, end) - std::max(s * to, begin);
      if (overlap > 0) taps[i].push_back({static_cast<int>(s), static_cast<uint64_t>(overlap)});
    }
  }
  return taps;
}

// Integer sums, so the mean is rounded exactly (halves go up).
void CopyBox(const Texture& source, Texture& destination) {
  const auto columns = BoxTaps(source.Width(), destination.Width());
  const auto rows = BoxTaps(source.Height(), destination.Height());
  const uint64_t total = uint64_t(source.Width()) * uint64_t(source.Height());
  const auto src = source.Pixels();
  auto dst = destination.MutablePixels();
  for (int y = 0; y < destination.Height(); ++y) {
    for (int x = 0; x < destination.Width(); ++x) {
      uint64_t sum[4] = {0, 0, 0, 0};
      for (const Tap& row : rows[y]) {
        for (const Tap& column : columns[x]) {
          const Color32 c = src[static_cast<size_t>(row.index) * source.Width() + column.index];
          const uint64_t w = row.weight * column.weight;
          sum[0] += c.r * w, sum[1] += c.g * w, sum[2] += c.b * w, sum[3] += c.a * w;
        }
      }
      auto mean = [total](uint64_t v) { return static_cast<uint8_t>((v + total / 2) / total); };
      dst[static_cast<size_t>(y) * destination.Width() + x] =
          destination.Convert({mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])});
    }
  }
}

void CopyBilinear(const Texture& source, Texture& destination) {
  auto dst = destination.MutablePixels();
  for (int y = 0; y < destination.Height(); ++y) {
    for (int x = 0; x < destination.Width(); ++x) {
      const Vec2 uv((x + 0.5f) / destination.Width(), (y + 0.5f) / destination.Height());
      dst[static_cast<size_t>(y) * destination.Width() + x] =
          destination.Convert(Color32::FromVec4(source.Sample(uv, FilterMode::Bilinear, WrapMode::Clamp)));
    }
  }
}

}  // namespace

void CopyScaled(const Texture& source, Texture& destination, ScaleFilter filter) {
  assert(!source.IsEmpty() && !destination.IsEmpty());
  if (filter == ScaleFilter::Box) {
    CopyBox(source, destination);
  } else {
    CopyBilinear(source, destination);
  }
}

}  // namespace engine
