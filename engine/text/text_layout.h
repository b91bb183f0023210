#pragma once
// Lays a block of text out in a box: paragraphs split at line feeds, each
// shaped with the font chain (HarfBuzz), ordered for display (FriBidi),
// wrapped, aligned and, on request, shrunk until it fits.
// Screen space: pixels, x to the right, y down.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font_chain.h"
#include "engine/text/text_style.h"

namespace engine {

// A piece of text in one colour; a layout takes a sequence of them.
struct TextSpan {
  std::string text;  // UTF-8; malformed bytes show as U+FFFD, a tab as a space
  Color color;
};

struct PlacedGlyph {
  const Font* font = nullptr;  // a font of the chain: valid while the chain's fonts live
  uint32_t glyphId = 0;        // 0: the font's missing-glyph box
  uint32_t textIndex = 0;      // first code point it draws, counted over the whole text
  Vec2 origin;                 // pen position on the baseline, pixels
  Color color;
  int line = 0;  // 0 for the first line
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // line by line, each line left to right
  // The lines' boxes together: the widest line's span by the block's height
  // (first line's ascender to the last line's descender), pixels.
  Rect bounds;
  float fontSize = 0;  // pixels per em actually used (after best fit)
  int lineCount = 0;
  int missingGlyphs = 0;  // glyphs that no font of the chain has
  bool fits = false;      // every line fits the box's width and the block its height
};

// Lays `spans` out in `box`. The chain must not be empty.
TextLayout LayoutText(std::span<const TextSpan> spans, const FontChain& fonts, const TextStyle& style, const Rect& box);
// The same for one string in `style.color`.
TextLayout LayoutText(std::string_view text, const FontChain& fonts, const TextStyle& style, const Rect& box);

}  // namespace engine
