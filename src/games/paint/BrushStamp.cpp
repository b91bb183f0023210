#include "games/paint/BrushStamp.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/blend.h"

namespace Paint {
namespace {

// The brush texture tinted by the brush colour, as runs of texels per row,
// worked out once per brush texture content and colour: a stroke lays
// thousands of stamps with both unchanged. Fully covering texels are
// copied, partly covering ones blended, transparent ones skipped (they
// leave the canvas exactly as it was).
struct TintedBrush {
  struct Run {
    int row, begin, end;  // texels [begin, end) of the row
    bool opaque;
  };
  const engine::Texture* texture = nullptr;
  uint64_t version = 0;
  engine::Vec4 color{-1};
  int width = 0;
  std::vector<engine::Vec4> texels;
  std::vector<engine::Color32> opaqueTexels;
  std::vector<Run> runs;

  void Refresh(const engine::Texture& brush, const engine::Vec4& tint) {
    if (texture == &brush && version == brush.Version() && color == tint) return;
    texture = &brush;
    version = brush.Version();
    color = tint;
    width = brush.Width();
    texels.resize(brush.Pixels().size());
    opaqueTexels.resize(brush.Pixels().size());
    std::transform(brush.Pixels().begin(), brush.Pixels().end(), texels.begin(),
                   [&](engine::Color32 c) { return c.ToVec4() * tint; });
    std::transform(texels.begin(), texels.end(), opaqueTexels.begin(), engine::Color32::FromVec4);
    FindRuns(brush.Height());
  }

 private:
  enum class Cover { None, Part, Full };
  Cover CoverOf(size_t i) const {
    return texels[i].w <= 0 ? Cover::None : opaqueTexels[i].a == 255 && texels[i].w >= 1 ? Cover::Full : Cover::Part;
  }
  void FindRuns(int height) {
    runs.clear();
    for (int row = 0; row < height; ++row) {
      const size_t base = static_cast<size_t>(row) * width;
      for (int x = 0; x < width;) {
        const Cover cover = CoverOf(base + x);
        int end = x + 1;
        while (end < width && CoverOf(base + end) == cover) ++end;
        if (cover != Cover::None) runs.push_back({row, x, end, cover == Cover::Full});
        x = end;
      }
    }
  }
};

// Pixel columns (or rows) whose centres lie in [start, start + size), clipped to [0, limit).
struct PixelSpan {
  int first, end;
};
PixelSpan CentresInside(float start, float size, int limit) {
  return {std::max(0, static_cast<int>(std::ceil(start - 0.5f))),
          std::min(limit, static_cast<int>(std::ceil(start + size - 0.5f)))};
}

void BlendTexel(engine::Color32& pixel, const engine::Vec4& source) {
  if (source.w <= 0) return;  // a transparent texel leaves the canvas exactly as it was
  pixel = engine::Blend(pixel, source, engine::BlendMode::Alpha);
}

bool IsWholePixelCopy(const engine::Rect& rect, const engine::Texture& brush) {
  return rect.width == static_cast<float>(brush.Width()) && rect.height == static_cast<float>(brush.Height()) &&
         rect.x == std::floor(rect.x) && rect.y == std::floor(rect.y);
}

// Texel for texel: brush texel (x - left, y - bottom) over canvas pixel (x, y).
void CopyStamp(engine::Texture& target, const TintedBrush& tinted, int left, int bottom, PixelSpan xs, PixelSpan ys) {
  auto pixels = target.MutablePixels();
  for (const TintedBrush::Run& run : tinted.runs) {
    const int y = bottom + run.row;
    if (y < ys.first || y >= ys.end) continue;
    const int first = std::max(xs.first, left + run.begin), end = std::min(xs.end, left + run.end);
    if (first >= end) continue;
    engine::Color32* out = pixels.data() + static_cast<size_t>(y) * target.Width();
    const size_t texel = static_cast<size_t>(run.row) * tinted.width + (first - left);
    if (run.opaque) {
      std::copy_n(tinted.opaqueTexels.data() + texel, end - first, out + first);
    } else {
      for (int x = first; x < end; ++x) BlendTexel(out[x], tinted.texels[texel + (x - first)]);
    }
  }
}

// Sampled: the brush stretched over the rectangle, optionally clipped by the mask.
void SampledStamp(engine::Texture& target, const engine::Material& brush, const engine::Rect& rect, PixelSpan xs,
                  PixelSpan ys) {
  const engine::Texture& texture = brush.ResolveTexture("_MainTex");
  const engine::Texture& mask = brush.ResolveTexture("_MaskTex");
  const engine::Vec4 tint = brush.GetVector("_Color");
  const engine::Vec4 st = brush.GetVector("_Canvas_ST");
  const bool masked = brush.IsKeywordEnabled("HAS_MASK");
  auto pixels = target.MutablePixels();
  for (int y = ys.first; y < ys.end; ++y) {
    const float v = (static_cast<float>(y) + 0.5f - rect.y) / rect.height;
    for (int x = xs.first; x < xs.end; ++x) {
      const engine::Vec2 uv((static_cast<float>(x) + 0.5f - rect.x) / rect.width, v);
      engine::Vec4 source = texture.Sample(uv) * tint;
      if (masked) source.w *= mask.Sample(uv * engine::Vec2(st.x, st.y) + engine::Vec2(st.z, st.w)).x;
      BlendTexel(pixels[static_cast<size_t>(y) * target.Width() + x], source);
    }
  }
}

}  // namespace

void StampBrush(engine::Texture& target, const engine::Material& brush, const engine::Rect& rect) {
  if (rect.width <= 0 || rect.height <= 0) return;
  const PixelSpan xs = CentresInside(rect.x, rect.width, target.Width());
  const PixelSpan ys = CentresInside(rect.y, rect.height, target.Height());
  if (xs.first >= xs.end || ys.first >= ys.end) return;
  const engine::Texture& texture = brush.ResolveTexture("_MainTex");
  if (brush.IsKeywordEnabled("HAS_MASK") || !IsWholePixelCopy(rect, texture)) {
    SampledStamp(target, brush, rect, xs, ys);
    return;
  }
  static thread_local TintedBrush tinted;
  tinted.Refresh(texture, brush.GetVector("_Color"));
  CopyStamp(target, tinted, static_cast<int>(rect.x), static_cast<int>(rect.y), xs, ys);
}

}  // namespace Paint
