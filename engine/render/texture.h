#pragma once
// CPU images. Every texture of the engine lives in CPU memory; the GL back
// end uploads it when its version changes. Pixel rows count from the BOTTOM:
// pixel (0, 0) is the lower-left one, as in texture coordinates. PNG files
// are top-down and are flipped on load and save.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A process-wide counter: each call returns a value never returned before.
uint64_t NextContentVersion();

// An RGBA colour with 8-bit channels (0 = none, 255 = full).
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
  // Rounds each [0, 1] channel to the nearest of 0 … 255 (clamped).
  static Color32 FromColor(const Color& c) { return FromVec4(c.ToVec4()); }
  static Color32 FromVec4(const Vec4& c) { return {ToByte(c.x), ToByte(c.y), ToByte(c.z), ToByte(c.w)}; }
  // [0, 1] to the nearest of 0 … 255 (clamped).
  static uint8_t ToByte(float v) { return static_cast<uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.f + 0.5f); }
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  Vec4 ToVec4() const { return Vec4(r, g, b, a) * (1.f / 255.f); }
};
static_assert(sizeof(Color32) == 4, "pixels are packed RGBA bytes");

// A rectangle of whole pixels with its lower-left pixel at (x, y).
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  // The part of this rectangle that lies inside `other` (empty if none).
  PixelRect Intersect(const PixelRect& other) const;
};

// What a texture keeps. Storage is always four 8-bit channels; a narrower
// format fixes the channels it does not keep, as GPUs read them back:
// RGB8 keeps alpha at 255, R8 keeps green and blue at 0 and alpha at 255.
enum class TextureFormat { RGBA8, RGB8, R8 };

// How the texture is sampled between texel centres.
enum class FilterMode { Point, Bilinear };
// What texture coordinates outside [0, 1] read.
enum class WrapMode { Clamp, Repeat };

// The texels that texture coordinate `t` reads on an axis of `size` texels
// (texel centres at (i + 0.5) / size), and the share of the second one: the
// sample is first · (1 − weight) + second · weight. Point filtering reads
// one texel (weight 0).
struct AxisTaps {
  int first = 0, second = 0;
  float weight = 0;
};
inline AxisTaps SampleTaps(float t, int size, FilterMode filter, WrapMode wrap);

class Texture {
 public:
  // An empty 0×0 texture.
  Texture() = default;
  // A `width` × `height` texture (pixels, both > 0) of transparent black
  // (converted to `format`).
  Texture(int width, int height, TextureFormat format = TextureFormat::RGBA8);
  // A `width` × `height` RGBA8 texture whose pixels `makePixels` gives
  // (width × height of them, row 0 at the bottom) when they are first read
  // or written. Images that a run only measures (headless runs draw
  // nothing) are then never decoded.
  static Texture Deferred(int width, int height, std::function<std::vector<Color32>()> makePixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureFormat Format() const { return format_; }
  bool IsEmpty() const { return width_ == 0 || height_ == 0; }
  PixelRect Bounds() const { return {0, 0, width_, height_}; }

  // Pixel (x, y), row 0 at the bottom; asserts that it lies inside.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  // Every pixel becomes `color`.
  void Fill(Color32 color);
  // Copies `source`, which must have the same size, pixel for pixel
  // (converted to this format). Texture::CopyScaled handles other sizes.
  void CopyFrom(const Texture& source);

  // The colour at texture coordinate `uv` (texel centres at (i + 0.5) / size)
  // with this texture's filter and wrap modes; channels in [0, 1].
  Vec4 Sample(Vec2 uv) const { return Sample(uv, filter, wrap); }
  Vec4 Sample(Vec2 uv, FilterMode filterMode, WrapMode wrapMode) const {
    return Sample(SampleTaps(uv.x, width_, filterMode, wrapMode), SampleTaps(uv.y, height_, filterMode, wrapMode));
  }
  // The sample for taps worked out once (loops that reuse a row or column).
  Vec4 Sample(const AxisTaps& x, const AxisTaps& y) const;

  // All pixels, row-major from the bottom row. Writing through
  // MutablePixels() marks the texture changed; keep to the format's rule.
  std::span<const Color32> Pixels() const {
    EnsurePixels();
    return pixels_;
  }
  std::span<Color32> MutablePixels();

  // Changes on every change, to a value no other texture or mesh content
  // ever had, so a GPU copy keyed by (address, version) knows when to
  // re-upload. A copied texture keeps the version: same content.
  uint64_t Version() const { return version_; }
  void MarkChanged() { version_ = NextContentVersion(); }

  // `color` as this format stores it.
  Color32 Convert(Color32 color) const;

  FilterMode filter = FilterMode::Bilinear;
  WrapMode wrap = WrapMode::Clamp;
  std::string name;  // for messages: usually the file it came from

 private:
  void EnsurePixels() const {
    if (makePixels_) MakePendingPixels();
  }
  void MakePendingPixels() const;

  int width_ = 0, height_ = 0;
  TextureFormat format_ = TextureFormat::RGBA8;
  // Made on first use when the texture was deferred (the content is the
  // same before and after, so the version does not change).
  mutable std::vector<Color32> pixels_;
  mutable std::function<std::vector<Color32>()> makePixels_;
  uint64_t version_ = NextContentVersion();
};

// --- Sampling, inline: the software rasteriser runs it for every pixel. ---

namespace texture_detail {
// Texel index for integer coordinate `i` on an axis of `size` texels.
inline int WrapIndex(int i, int size, WrapMode wrap) {
  if (wrap == WrapMode::Repeat) {
    i %= size;
    return i < 0 ? i + size : i;
  }
  return i < 0 ? 0 : i >= size ? size - 1 : i;
}
// floor() without a library call.
inline int FloorToInt(float v) {
  const int i = static_cast<int>(v);
  return v < static_cast<float>(i) ? i - 1 : i;
}
}  // namespace texture_detail

inline AxisTaps SampleTaps(float t, int size, FilterMode filter, WrapMode wrap) {
  using texture_detail::FloorToInt, texture_detail::WrapIndex;
  const float texel = t * size - 0.5f;  // in texel centres
  if (filter == FilterMode::Point) {
    const int nearest = WrapIndex(FloorToInt(texel + 0.5f), size, wrap);
    return {nearest, nearest, 0};
  }
  const int first = FloorToInt(texel);
  return {WrapIndex(first, size, wrap), WrapIndex(first + 1, size, wrap), texel - first};
}

inline Vec4 Texture::Sample(const AxisTaps& x, const AxisTaps& y) const {
  EnsurePixels();
  const Color32* bottom = pixels_.data() + static_cast<size_t>(y.first) * width_;
  const Color32* top = pixels_.data() + static_cast<size_t>(y.second) * width_;
  const Vec4 low = glm::mix(bottom[x.first].ToVec4(), bottom[x.second].ToVec4(), x.weight);
  const Vec4 high = glm::mix(top[x.first].ToVec4(), top[x.second].ToVec4(), x.weight);
  return glm::mix(low, high, y.weight);
}

}  // namespace engine
