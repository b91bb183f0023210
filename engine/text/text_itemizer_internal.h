#pragma once
// Splits a paragraph into runs that HarfBuzz can shape in one call: the same
// bidi level, the same script and the same font throughout.
#include <fribidi.h>
#include <hb.h>

#include <string_view>
#include <vector>

#include "engine/text/font_chain.h"

namespace engine {

struct TextRun {
  size_t start = 0, end = 0;  // code point range [start, end) in the paragraph
  FriBidiLevel level = 0;     // odd: right to left
  hb_script_t script = HB_SCRIPT_COMMON;
  const Font* font = nullptr;
};

// Runs of `text` in logical order. `levels` holds one bidi level per code
// point. Spaces, punctuation, digits and combining marks belong to no script
// of their own: they take the script of the text around them and stay with
// the font before them when it has them, so runs do not break at every space.
std::vector<TextRun> ItemizeParagraph(std::u32string_view text, const std::vector<FriBidiLevel>& levels,
                                      const FontChain& fonts);

}  // namespace engine
