#pragma once
// CPU images. Every texture of the engine lives in CPU memory; the GL back
// end uploads it when its version changes. Pixel rows count from the BOTTOM:
// pixel (0, 0) is the lower-left one, as in texture coordinates. PNG files
// are top-down and are flipped on load and save.
#include <cstdint>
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

class Texture {
 public:
  // An empty 0×0 texture.
  Texture() = default;
  // A `width` × `height` texture (pixels, both > 0) of transparent black
  // (converted to `format`).
  Texture(int width, int height, TextureFormat format = TextureFormat::RGBA8);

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
  Vec4 Sample(Vec2 uv, FilterMode filterMode, WrapMode wrapMode) const;

  // All pixels, row-major from the bottom row. Writing through
  // MutablePixels() marks the texture changed; keep to the format's rule.
  std::span<const Color32> Pixels() const { return pixels_; }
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
  int width_ = 0, height_ = 0;
  TextureFormat format_ = TextureFormat::RGBA8;
  std::vector<Color32> pixels_;
  uint64_t version_ = NextContentVersion();
};

}  // namespace engine
