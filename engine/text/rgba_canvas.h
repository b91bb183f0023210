#pragma once
// A CPU image that laid-out text can be drawn into, for tests and tools
// (screenshots of text without a GPU).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_quads.h"

namespace engine {

struct RgbaCanvas {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4 bytes (R, G, B, A), top row first

  // A canvas filled with `background`.
  static RgbaCanvas Create(int width, int height, Color background);
  // Blends the glyphs' coverage in their colours over the canvas (alpha
  // "over"), sampling the atlas at the nearest texel; parts outside are cut.
  void DrawGlyphs(std::span<const TextQuad> quads, const GlyphAtlas& atlas);
  // Writes the canvas as a PNG file; false (and an error logged) on failure.
  bool SavePng(const std::string& path) const;
};

}  // namespace engine
