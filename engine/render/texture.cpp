/*
 * Holds the pixel storage behind a texture, including pixels that are made late. Reads and writes
 * first go through EnsurePixels(), which runs a pending maker once; Fill() drops the maker
 * instead, since its result would be overwritten. Writers convert colours to the stored format and
 * then take a new version, which is how a GPU copy is seen to be stale.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <utility>

namespace engine {

uint64_t NextContentVersion() {
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}

PixelRect PixelRect::Intersect(const PixelRect& o) const {
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  int x1 = std::min(x + width, o.x + o.width);
  int y1 = std::min(y + height, o.y + o.height);
  // Rectangles that only touch count as disjoint: x 0 width 4 against x 4 width 4 gives x0 = x1 =
  // 4. Returning {} keeps negative sizes from leaking out.
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

Texture::Texture(int width, int height, TextureFormat format) : width_(width), height_(height), format_(format) {
  assert(width > 0 && height > 0);
  pixels_.assign(static_cast<size_t>(width) * height, Convert(Color32{}));
}

Texture Texture::Deferred(int width, int height, std::function<std::vector<Color32>()> makePixels) {
  assert(width > 0 && height > 0 && makePixels);
  Texture texture;
  texture.width_ = width;
  texture.height_ = height;
  texture.makePixels_ = std::move(makePixels);
  return texture;
}

void Texture::MakePendingPixels() const {
  // Taken first, so that a maker reading this texture would not come back here.
  const auto make = std::exchange(makePixels_, nullptr);
  pixels_ = make();
  // A maker may return too few pixels, or none after a failed decode. Padding with transparent
  // black keeps every in-bounds index valid.
  pixels_.resize(static_cast<size_t>(width_) * height_, Color32{});
}

Color32 Texture::Convert(Color32 c) const {
  switch (format_) {
    case TextureFormat::RGBA8: return c;
    case TextureFormat::RGB8: return {c.r, c.g, c.b, 255};
    case TextureFormat::R8: return {c.r, 0, 0, 255};
  }
  return c;
}

Color32 Texture::GetPixel(int x, int y) const {
  assert(x >= 0 && y >= 0 && x < width_ && y < height_);
  EnsurePixels();
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 color) {
  assert(x >= 0 && y >= 0 && x < width_ && y < height_);
  EnsurePixels();
  pixels_[static_cast<size_t>(y) * width_ + x] = Convert(color);
  MarkChanged();
}

void Texture::Fill(Color32 color) {
  if (makePixels_) {  // every pixel is overwritten: nothing to make
    makePixels_ = nullptr;
    pixels_.resize(static_cast<size_t>(width_) * height_);
  }
  std::fill(pixels_.begin(), pixels_.end(), Convert(color));
  MarkChanged();
}

void Texture::CopyFrom(const Texture& source) {
  assert(source.width_ == width_ && source.height_ == height_);
  source.EnsurePixels();
  EnsurePixels();
  if (source.format_ == format_) {
    pixels_ = source.pixels_;
  } else {
    std::transform(source.pixels_.begin(), source.pixels_.end(), pixels_.begin(),
                   [this](Color32 c) { return Convert(c); });
  }
  MarkChanged();
}

std::span<Color32> Texture::MutablePixels() {
  EnsurePixels();
  // The version moves before the caller writes, so later writes through a kept span need their own
  // MarkChanged().
  MarkChanged();
  return pixels_;
}

}  // namespace engine
