// Display order of mixed left-to-right and right-to-left text in layouts.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/text_layout.h"
#include "engine/text/utf8_internal.h"
#include "test_fonts.h"

namespace {

using engine::TextDirection;

engine::FontChain LatinArabic() {
  return engine::FontChain(
      {text_test::PackagedFont("latin", "NotoSans"), text_test::PackagedFont("arabic", "NotoSansArabic")});
}

// The source indices of the glyphs from left to right (one per cluster).
std::vector<uint32_t> VisualOrder(const engine::TextLayout& layout) {
  std::vector<engine::PlacedGlyph> glyphs = layout.glyphs;
  std::stable_sort(glyphs.begin(), glyphs.end(), [](const auto& a, const auto& b) { return a.origin.x < b.origin.x; });
  std::vector<uint32_t> order;
  for (const auto& glyph : glyphs) {
    if (order.empty() || order.back() != glyph.textIndex) order.push_back(glyph.textIndex);
  }
  return order;
}

struct OrderCase {
  const char* name;
  const char* text;
  TextDirection direction;
  std::vector<uint32_t> visual;  // code point indices, leftmost first
};

// Indices:  "abc مرحبا 123 def" = a0 b1 c2 _3 م4 ر5 ح6 ب7 ا8 _9 1(10) 2(11) 3(12) _13 d14 e15 f16.
// Digits after Arabic stay in their own left-to-right order, and together
// with the Arabic word they form one right-to-left stretch (rules W7, N1).
const OrderCase kOrderCases[] = {
    {"latin_paragraph_with_arabic_and_digits",
     "abc مرحبا 123 def",
     TextDirection::Auto,
     {0, 1, 2, 3, 10, 11, 12, 9, 8, 7, 6, 5, 4, 13, 14, 15, 16}},
    // The first strong letter is Arabic: the paragraph runs right to left.
    {"arabic_paragraph_with_latin", "مرحبا abc", TextDirection::Auto, {6, 7, 8, 5, 4, 3, 2, 1, 0}},
    // Latin words stay together; the final "!" takes the paragraph's side.
    {"forced_right_to_left", "abc def!", TextDirection::RightToLeft, {7, 0, 1, 2, 3, 4, 5, 6}},
    {"forced_left_to_right", "مرحبا abc", TextDirection::LeftToRight, {4, 3, 2, 1, 0, 5, 6, 7, 8}},
    // Stored order is shown as it is.
    {"visual", "مرحبا abc", TextDirection::Visual, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    // The bracket pair resolves with the Arabic inside it (rule N0); lam and
    // alef (5, 6) are one ligature.
    {"brackets_in_arabic", "نعم (لا)", TextDirection::Auto, {7, 5, 4, 3, 2, 1, 0}},
};

class BidiOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(BidiOrder, GlyphsComeInDisplayOrder) {
  const OrderCase& c = GetParam();
  engine::TextStyle style;
  style.direction = c.direction;
  const auto layout = engine::LayoutText(c.text, LatinArabic(), style, {0, 0, 4000, 100});
  EXPECT_EQ(VisualOrder(layout), c.visual);
  EXPECT_EQ(layout.missingGlyphs, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BidiOrder, testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each run is drawn with the font of its script, and glyphs follow each
// other without overlapping: every glyph starts where the one to its left
// ended.
TEST(BidiLayout, MixedRunsUseTheirOwnFontsAndAdvanceContinuously) {
  const engine::FontChain chain = LatinArabic();
  const std::u32string text = U"Score: مرحبا بالعالم 42!";
  const auto layout = engine::LayoutText(engine::EncodeUtf8(text), chain, {}, {0, 0, 4000, 100});
  ASSERT_FALSE(layout.glyphs.empty());
  for (const auto& glyph : layout.glyphs) {
    const char32_t c = text[glyph.textIndex];
    const bool arabicLetter = c >= 0x0600 && c <= 0x06FF;
    const engine::Font* expected = arabicLetter ? chain.Fonts()[1].get() : chain.Fonts()[0].get();
    if (arabicLetter || (c >= U'A' && c <= U'z')) {
      EXPECT_EQ(glyph.font, expected) << "character " << static_cast<uint32_t>(c);
    }
  }
  for (size_t i = 1; i < layout.glyphs.size(); ++i) {
    EXPECT_LT(layout.glyphs[i - 1].origin.x, layout.glyphs[i].origin.x);
  }
}

}  // namespace
