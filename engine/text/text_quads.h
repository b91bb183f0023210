#pragma once
// Turns a laid-out text into the textured rectangles a renderer draws, and
// renders any glyph the atlas does not hold yet.
#include <vector>

#include "engine/core/math.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {

struct TextQuad {
  Rect screen;   // pixels, y down; corners on whole pixels
  Rect uv;       // on the atlas page, in [0, 1], y down
  int page = 0;  // atlas page index
  Color color;
};

// One quad per visible glyph of `layout` (blank glyphs such as spaces give
// none), in the layout's order. Glyphs are snapped to whole pixels so that
// bitmaps map one to one onto the screen.
std::vector<TextQuad> BuildTextQuads(const TextLayout& layout, GlyphAtlas& atlas);

}  // namespace engine
