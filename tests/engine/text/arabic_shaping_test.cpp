// Arabic for display: FriBidi's presentation forms and order, and HarfBuzz
// shaping in layouts, which must agree on the glyphs they lead to.
#include "engine/text/arabic_shaping.h"

#include <gtest/gtest.h>

#include "engine/text/rgba_canvas.h"
#include "engine/text/text_quads.h"
#include "engine/text/utf8_internal.h"
#include "test_fonts.h"

namespace {

using engine::DecodeUtf8;
using engine::EncodeUtf8;

struct DisplayCase {
  const char* name;
  std::u32string logical;
  std::u32string display;  // expected, leftmost character first
};

// Forms worked out by hand from the letters' joining types: each letter
// joins the one before it when both can (ر and ا join on one side only).
const DisplayCase kDisplayCases[] = {
    {"hello_world", U"مرحبا بالعالم", U"\uFEE2\uFEDF\uFE8E\uFECC\uFEDF\uFE8E\uFE91 \uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
    // Lam then alef becomes one ligature (final: the sin before it joins).
    {"lam_alef_ligature", U"سلام", U"\uFEE1\uFEFC\uFEB3"},
    // Digits keep their own order inside the right-to-left line.
    {"digits_stay_left_to_right", U"عدد 123", U"123 \uFEA9\uFEAA\uFECB"},
    // Brackets are mirrored, so they still open towards the text.
    {"brackets_mirrored", U"(نعم)", U"(\uFEE2\uFECC\uFEE7)"},
    {"latin_inside", U"كلمة OK هنا", U"\uFE8E\uFEE8\uFEEB OK \uFE94\uFEE4\uFEE0\uFEDB"},
    // Lines keep their order; each is reversed on its own.
    {"lines_keep_order", U"لا\nنعم", U"\uFEFB\n\uFEE2\uFECC\uFEE7"},
    {"empty", U"", U""},
};

class ArabicDisplay : public testing::TestWithParam<DisplayCase> {};

TEST_P(ArabicDisplay, GivesPresentationFormsInDisplayOrder) {
  const DisplayCase& c = GetParam();
  EXPECT_EQ(DecodeUtf8(engine::ShapeArabicForDisplay(EncodeUtf8(c.logical))), c.display);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArabicDisplay, testing::ValuesIn(kDisplayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// HarfBuzz, given the logical text, must pick the same glyphs, left to
// right, as the font maps the hand-checked presentation forms to. (The font
// draws isolated letters with their nominal glyphs, so the case has none.)
TEST(ArabicLayout, ShapesJoinedFormsInDisplayOrder) {
  auto arabic = text_test::PackagedFont("arabic", "NotoSansArabic");
  ASSERT_TRUE(arabic);
  const DisplayCase& c = kDisplayCases[0];
  std::vector<uint32_t> expected;
  for (char32_t form : c.display) expected.push_back(arabic->GlyphIndex(form));
  const auto layout = engine::LayoutText(EncodeUtf8(c.logical), engine::FontChain({arabic}), {}, {0, 0, 2000, 200});
  std::vector<uint32_t> shaped;
  for (const auto& glyph : layout.glyphs) shaped.push_back(glyph.glyphId);
  EXPECT_EQ(shaped, expected);
  EXPECT_EQ(layout.missingGlyphs, 0);
}

// Black text on white.
engine::RgbaCanvas Render(const std::string& text, const engine::FontChain& chain, engine::TextStyle style) {
  style.color = {0, 0, 0, 1};
  engine::GlyphAtlas atlas;
  const auto layout = engine::LayoutText(text, chain, style, {0, 0, 800, 100});
  auto canvas = engine::RgbaCanvas::Create(800, 100, {1, 1, 1, 1});
  canvas.DrawGlyphs(engine::BuildTextQuads(layout, atlas), atlas);
  return canvas;
}

// Text shaped for display and laid out as it stands looks the same, pixel
// for pixel, as the logical text laid out with bidi and HarfBuzz.
TEST(ArabicLayout, DisplayTextLaidOutVisuallyLooksLikeLogicalLayout) {
  const engine::FontChain chain(
      {text_test::PackagedFont("arabic", "NotoSansArabic"), text_test::PackagedFont("latin", "NotoSans")});
  const std::string logical = "مرحبا بالعالم 2024، السلام عليكم (نعم)";
  engine::TextStyle visual;
  visual.direction = engine::TextDirection::Visual;
  const auto fromLogical = Render(logical, chain, {});
  const auto fromDisplay = Render(engine::ShapeArabicForDisplay(logical), chain, visual);
  EXPECT_EQ(fromDisplay.pixels, fromLogical.pixels);
  EXPECT_NE(fromLogical.pixels, engine::RgbaCanvas::Create(800, 100, {1, 1, 1, 1}).pixels);
}

}  // namespace
