// Word wrap, alignment, line spacing and best fit. Widths are counted in
// characters of a monospaced font (and ems for CJK), so every case's lines
// are known exactly.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/text_layout.h"
#include "engine/text/utf8_internal.h"
#include "test_fonts.h"

namespace {

using engine::TextHAlign;
using engine::TextVAlign;

constexpr float kSize = 20;  // pixels per em

engine::TextStyle Style(float size = kSize) {
  engine::TextStyle style;
  style.fontSize = size;
  return style;
}

// Width of one character of the monospaced font, in pixels.
float MonoAdvance() {
  const auto layout =
      engine::LayoutText("0123456789", engine::FontChain({text_test::MonoFont()}), Style(), {0, 0, 10000, 100});
  return layout.bounds.width / 10;
}

struct WrapCase {
  const char* name;
  std::u32string text;
  bool cjk;     // CJK font (1 em per character) instead of the monospaced one
  float width;  // box width in characters (monospaced) or ems (CJK)
  std::vector<std::u32string> lines;
  bool wordWrap = true;
};

const WrapCase kWrapCases[] = {
    {"breaks_at_spaces", U"aaa bbb ccc", false, 7.5f, {U"aaa bbb", U"ccc"}},
    {"exact_fit_stays_on_one_line", U"aaa bbb ccc", false, 11, {U"aaa bbb ccc"}},
    {"just_too_narrow", U"aaa bbb ccc", false, 10.9f, {U"aaa bbb", U"ccc"}},
    // Spaces may hang past the edge and are not drawn at a line's end.
    {"spaces_hang", U"aaa   bbb", false, 3.2f, {U"aaa", U"bbb"}},
    {"breaks_after_hyphen", U"well-known", false, 6, {U"well-", U"known"}},
    {"long_word_is_cut", U"abcdefghij", false, 4.5f, {U"abcd", U"efgh", U"ij"}},
    {"long_word_after_short_one", U"ab cdefghij", false, 4.5f, {U"ab", U"cdef", U"ghij"}},
    {"line_feeds_end_lines", U"aa\nbb cc", false, 100, {U"aa", U"bb cc"}},
    {"empty_line_kept", U"aa\n\nbb", false, 100, {U"aa", U"", U"bb"}},
    {"carriage_return_dropped", U"aa\r\nbb", false, 100, {U"aa", U"bb"}},
    {"tab_is_a_space", U"aa\tbb cc", false, 5.5f, {U"aa\tbb", U"cc"}},
    {"no_wrap_keeps_one_line", U"aaa bbb ccc", false, 3, {U"aaa bbb ccc"}, false},
    {"cjk_breaks_anywhere", U"日本語日本語", true, 3.5f, {U"日本語", U"日本語"}},
    // A full stop may not begin a line, so the character before it moves too.
    {"cjk_full_stop_never_starts_a_line", U"日本語。日本語", true, 3.5f, {U"日本", U"語。日", U"本語"}},
    {"cjk_with_latin_word", U"日本abc語", true, 3, {U"日本", U"abc語"}},
};

class Wrap : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, SplitsLinesWhereExpected) {
  const WrapCase& c = GetParam();
  auto cjk = text_test::PackagedFont("cjk", "NotoSansCJK-JP");
  const engine::FontChain chain = c.cjk ? engine::FontChain({cjk}) : engine::FontChain({text_test::MonoFont()});
  const float unit = c.cjk ? kSize : MonoAdvance();
  engine::TextStyle style = Style();
  style.wordWrap = c.wordWrap;
  const auto layout = engine::LayoutText(engine::EncodeUtf8(c.text), chain, style, {0, 0, c.width * unit, 1000});
  EXPECT_EQ(text_test::LinesOf(layout, c.text), c.lines);
  EXPECT_EQ(layout.lineCount, static_cast<int>(c.lines.size()));
  EXPECT_EQ(layout.missingGlyphs, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Wrap, testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct AlignCase {
  TextHAlign h;
  TextVAlign v;
  float x, y;  // expected share of the free space left of and above the text
};

const AlignCase kAlignCases[] = {
    {TextHAlign::Left, TextVAlign::Top, 0, 0},
    {TextHAlign::Center, TextVAlign::Top, 0.5f, 0},
    {TextHAlign::Right, TextVAlign::Top, 1, 0},
    {TextHAlign::Left, TextVAlign::Middle, 0, 0.5f},
    {TextHAlign::Center, TextVAlign::Middle, 0.5f, 0.5f},
    {TextHAlign::Right, TextVAlign::Bottom, 1, 1},
};

TEST(Align, PlacesTheBlockInTheBox) {
  const engine::FontChain chain({text_test::MonoFont()});
  const engine::Rect box{10, 20, 300, 200};
  const float lineHeight = chain.Primary().Metrics().LineHeight() * kSize;
  for (const AlignCase& c : kAlignCases) {
    engine::TextStyle style = Style();
    style.hAlign = c.h;
    style.vAlign = c.v;
    const auto layout = engine::LayoutText("abcd\nab", chain, style, box);
    const float width = 4 * MonoAdvance();
    const engine::Rect expected{box.x + c.x * (box.width - width), box.y + c.y * (box.height - 2 * lineHeight), width,
                                2 * lineHeight};
    EXPECT_NEAR(layout.bounds.x, expected.x, 1e-3) << c.x << "," << c.y;
    EXPECT_NEAR(layout.bounds.y, expected.y, 1e-3) << c.x << "," << c.y;
    EXPECT_NEAR(layout.bounds.width, expected.width, 1e-3);
    EXPECT_NEAR(layout.bounds.height, expected.height, 1e-3);
    // Each line is aligned on its own: the short second line moves by its
    // own free space.
    const float shortLeft = box.x + c.x * (box.width - 2 * MonoAdvance());
    EXPECT_NEAR(layout.glyphs.at(4).origin.x, shortLeft, 1e-3);
    EXPECT_NEAR(layout.glyphs.at(0).origin.y, expected.y + chain.Primary().Metrics().ascender * kSize, 1e-3);
  }
}

// Alignment is by screen side also for right-to-left text: right-aligned
// Arabic ends at the box's right edge, and its first letter is rightmost.
TEST(Align, RightAlignedArabicEndsAtTheRightEdge) {
  const engine::FontChain chain({text_test::PackagedFont("arabic", "NotoSansArabic")});
  engine::TextStyle style = Style();
  style.hAlign = TextHAlign::Right;
  const auto layout = engine::LayoutText("مرحبا", chain, style, {0, 0, 500, 100});
  EXPECT_NEAR(layout.bounds.x + layout.bounds.width, 500, 1e-3);
  EXPECT_EQ(layout.glyphs.back().textIndex, 0u);
}

TEST(Align, LineSpacingScalesTheDistanceBetweenBaselines) {
  const engine::FontChain chain({text_test::MonoFont()});
  for (float spacing : {1.0f, 1.5f, 0.8f}) {
    engine::TextStyle style = Style();
    style.lineSpacing = spacing;
    const auto layout = engine::LayoutText("a\nb\nc", chain, style, {0, 0, 100, 500});
    const float step = chain.Primary().Metrics().LineHeight() * kSize * spacing;
    EXPECT_NEAR(layout.glyphs[1].origin.y - layout.glyphs[0].origin.y, step, 1e-3);
    EXPECT_NEAR(layout.glyphs[2].origin.y - layout.glyphs[1].origin.y, step, 1e-3);
  }
}

// Best fit gives the largest whole-pixel size at which the text fits.
TEST(BestFit, ShrinksToTheLargestSizeThatFits) {
  const engine::FontChain chain({text_test::PackagedFont("latin", "NotoSans")});
  const std::string text = "Draw a line to guide the ball into the basket before time runs out!";
  const engine::Rect box{0, 0, 300, 90};
  engine::TextStyle style = Style(60);
  style.bestFit = true;
  style.minFontSize = 8;
  const auto fitted = engine::LayoutText(text, chain, style, box);
  EXPECT_TRUE(fitted.fits);
  EXPECT_LT(fitted.fontSize, 60);
  EXPECT_EQ(fitted.fontSize, std::floor(fitted.fontSize));
  EXPECT_LE(fitted.bounds.height, box.height);
  EXPECT_LE(fitted.bounds.width, box.width);
  EXPECT_GT(fitted.lineCount, 1);

  engine::TextStyle oneLarger = style;
  oneLarger.bestFit = false;
  oneLarger.fontSize = fitted.fontSize + 1;
  EXPECT_FALSE(engine::LayoutText(text, chain, oneLarger, box).fits);

  // Text that already fits keeps its size.
  EXPECT_EQ(engine::LayoutText("Go!", chain, style, box).fontSize, 60);
}

TEST(BestFit, StopsAtTheSmallestSize) {
  const engine::FontChain chain({text_test::PackagedFont("latin", "NotoSans")});
  engine::TextStyle style = Style(40);
  style.bestFit = true;
  style.minFontSize = 12;
  const auto layout = engine::LayoutText("Far too much text for a tiny box", chain, style, {0, 0, 30, 10});
  EXPECT_EQ(layout.fontSize, 12);
  EXPECT_FALSE(layout.fits);
}

}  // namespace
