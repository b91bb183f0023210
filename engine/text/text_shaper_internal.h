#pragma once
// Shaping of one paragraph with HarfBuzz: code points to glyphs with their
// advances, in ems so that the result serves every font size.
#include <fribidi.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/font_chain.h"
#include "engine/text/text_style.h"

namespace engine {

struct ShapedGlyph {
  const Font* font = nullptr;
  uint32_t glyphId = 0;  // 0: the font's missing-glyph box
  uint32_t cluster = 0;  // first code point (paragraph index) the glyph draws
  float advance = 0;     // ems
  float xOffset = 0;     // ems, to the right
  float yOffset = 0;     // ems, upwards
};

struct ShapedRun {
  size_t start = 0, end = 0;  // code point range in the paragraph
  FriBidiLevel level = 0;
  std::vector<ShapedGlyph> glyphs;  // display order (reversed for right to left)
};

struct ShapedParagraph {
  std::u32string text;          // one paragraph, without its line feed
  std::vector<ShapedRun> runs;  // logical order
  bool rightToLeft = false;     // resolved base direction
};

// Shapes `text` with the chain's fonts. `language` (BCP 47) overrides each
// font's own language when not empty.
ShapedParagraph ShapeParagraph(std::u32string text, const FontChain& fonts, TextDirection direction,
                               const std::string& language);

}  // namespace engine
