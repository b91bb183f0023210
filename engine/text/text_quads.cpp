/*
 * Fetches each placed glyph from the atlas at the layout's final size and offsets its bitmap from
 * the rounded pen position.
 */
#include "engine/text/text_quads.h"

#include <cmath>

namespace engine {

std::vector<TextQuad> BuildTextQuads(const TextLayout& layout, GlyphAtlas& atlas) {
  std::vector<TextQuad> quads;
  quads.reserve(layout.glyphs.size());
  for (const PlacedGlyph& placed : layout.glyphs) {
    const AtlasGlyph& glyph = atlas.Glyph(*placed.font, placed.glyphId, layout.fontSize);
    if (glyph.page < 0) continue;
    // top counts upwards from the baseline, so it is subtracted. A pen at x 10.6 with left 2 puts
    // the quad at 13.
    const Rect screen{std::round(placed.origin.x) + static_cast<float>(glyph.left),
                      std::round(placed.origin.y) - static_cast<float>(glyph.top), static_cast<float>(glyph.width),
                      static_cast<float>(glyph.height)};
    quads.push_back({screen, glyph.uv, glyph.page, placed.color});
  }
  return quads;
}

}  // namespace engine
