/*
 * Draws laid-out text in software into a straight-alpha RGBA image. DrawGlyphs maps each covered
 * pixel back to an atlas texel and hands its coverage to Blend, so quads drawn later lie over
 * earlier ones. SavePng writes the result.
 */
#include "engine/text/rgba_canvas.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

// Clamps before rounding, so values out of range cannot wrap: 0.5 gives 128, 1.2 gives 255.
uint8_t ToByte(float unit) { return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255)); }

// Straight-alpha "over" of `color` at `coverage` (0..1) onto one pixel.
void Blend(uint8_t* pixel, const Color& color, float coverage) {
  // White at coverage 0.5 over opaque black: alpha 0.5, below 0.5, total 1, so each colour byte
  // becomes 128 and alpha stays 255.
  const float alpha = color.a * coverage;
  const float below = pixel[3] / 255.0f * (1 - alpha);
  const float total = alpha + below;
  // Both layers are fully transparent, and the division below would be by zero.
  if (total <= 0) return;
  const float source[3] = {color.r, color.g, color.b};
  for (int c = 0; c < 3; ++c) {
    pixel[c] = ToByte((source[c] * alpha + pixel[c] / 255.0f * below) / total);
  }
  pixel[3] = ToByte(total);
}

}  // namespace

RgbaCanvas RgbaCanvas::Create(int width, int height, Color background) {
  RgbaCanvas canvas{width, height, {}};
  const uint8_t fill[4] = {ToByte(background.r), ToByte(background.g), ToByte(background.b), ToByte(background.a)};
  canvas.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (size_t i = 0; i < canvas.pixels.size(); ++i) canvas.pixels[i] = fill[i % 4];
  return canvas;
}

void RgbaCanvas::DrawGlyphs(std::span<const TextQuad> quads, const GlyphAtlas& atlas) {
  for (const TextQuad& quad : quads) {
    const AtlasPage& page = atlas.Page(quad.page);
    // Rounds outward and clips to the canvas: x 2.3 with width 4 covers pixels 2 to 6.
    const int x0 = std::max(0, static_cast<int>(std::floor(quad.screen.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(quad.screen.y)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(quad.screen.x + quad.screen.width)));
    const int y1 = std::min(height, static_cast<int>(std::ceil(quad.screen.y + quad.screen.height)));
    for (int y = y0; y < y1; ++y) {
      // Pixel centre to texture coordinate to texel.
      const float v = quad.uv.y + (y + 0.5f - quad.screen.y) / quad.screen.height * quad.uv.height;
      // The centre of a partly covered edge pixel can lie outside the quad, so the clamp keeps the
      // index on the page.
      const int ty = std::clamp(static_cast<int>(v * page.height), 0, page.height - 1);
      for (int x = x0; x < x1; ++x) {
        const float u = quad.uv.x + (x + 0.5f - quad.screen.x) / quad.screen.width * quad.uv.width;
        const int tx = std::clamp(static_cast<int>(u * page.width), 0, page.width - 1);
        const uint8_t coverage = page.pixels[static_cast<size_t>(ty * page.width + tx)];
        if (coverage == 0) continue;
        Blend(&pixels[static_cast<size_t>((y * width + x) * 4)], quad.color, coverage / 255.0f);
      }
    }
  }
}

bool RgbaCanvas::SavePng(const std::string& path) const {
  // The last argument is the row stride in bytes, four per pixel without gaps.
  if (stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) == 0) {
    LogError("PNG file " + path + " cannot be written");
    return false;
  }
  return true;
}

}  // namespace engine
