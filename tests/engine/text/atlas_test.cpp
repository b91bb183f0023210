// The glyph atlas: each glyph rendered once, pages added when full, earlier
// glyphs never moved or overwritten.
#include "engine/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include "test_fonts.h"

namespace {

// Sum of coverage inside a glyph's rectangle on its page.
long Ink(const engine::GlyphAtlas& atlas, const engine::AtlasGlyph& glyph) {
  // The rectangle is stored as fractions of the page, so it is scaled back to pixels: 0.25 on a 64
  // px page is pixel 16. Rounding, not truncation, keeps a product such as 15.999 on 16. The glyph
  // must have a page, so callers rule out -1 first.
  const auto& page = atlas.Page(glyph.page);
  const int x0 = static_cast<int>(std::lround(glyph.uv.x * page.width));
  const int y0 = static_cast<int>(std::lround(glyph.uv.y * page.height));
  long ink = 0;
  for (int y = y0; y < y0 + glyph.height; ++y) {
    for (int x = x0; x < x0 + glyph.width; ++x) ink += page.pixels[static_cast<size_t>(y * page.width + x)];
  }
  return ink;
}

TEST(GlyphAtlas, RendersEachGlyphOnceAndPagesWhenFull) {
  auto font = text_test::PackagedFont("latin", "NotoSans");
  ASSERT_TRUE(font);
  engine::GlyphAtlas atlas(64);
  const uint32_t first = font->GlyphIndex(U'A');
  const engine::AtlasGlyph a = atlas.Glyph(*font, first, 24);
  ASSERT_EQ(a.page, 0);
  EXPECT_GT(Ink(atlas, a), 0);
  // A copy, because later glyphs are drawn into the same page and the check at the end needs its
  // earlier state.
  const std::vector<uint8_t> firstPage = atlas.Page(0).pixels;

  const uint64_t version = atlas.Version();
  const engine::AtlasGlyph again = atlas.Glyph(*font, first, 24);
  EXPECT_EQ(atlas.Version(), version) << "a cached glyph must not be rendered again";
  EXPECT_EQ(again.uv, a.uv);

  // Another size is another glyph.
  EXPECT_NE(atlas.Glyph(*font, first, 30).uv, a.uv);

  std::vector<engine::AtlasGlyph> glyphs;
  for (char32_t c = U'B'; c <= U'Z'; ++c) glyphs.push_back(atlas.Glyph(*font, font->GlyphIndex(c), 24));
  ASSERT_GT(atlas.PageCount(), 1) << "26 letters at 24 px cannot share one 64 px page";
  EXPECT_GT(atlas.Version(), version);
  for (const auto& glyph : glyphs) {
    ASSERT_GE(glyph.page, 0);
    EXPECT_GT(Ink(atlas, glyph), 0);
    EXPECT_LE(glyph.uv.x + glyph.uv.width, 1.0f);
    EXPECT_LE(glyph.uv.y + glyph.uv.height, 1.0f);
  }
  // Only free space of page 0 was filled: what "A" drew is still there.
  const auto& page0 = atlas.Page(0).pixels;
  for (size_t i = 0; i < firstPage.size(); ++i) {
    // Pixels that were blank may have been filled by later letters, so only the inked ones are
    // compared.
    if (firstPage[i] != 0) {
      ASSERT_EQ(page0[i], firstPage[i]) << "pixel " << i;
    }
  }
  EXPECT_EQ(atlas.Glyph(*font, first, 24).uv, a.uv);
}

TEST(GlyphAtlas, BlankGlyphsTakeNoRoom) {
  auto font = text_test::PackagedFont("latin", "NotoSans");
  engine::GlyphAtlas atlas(64);
  // A space has no ink, so it gets page -1, and since pages are made on demand not even the first
  // one exists.
  const auto& space = atlas.Glyph(*font, font->GlyphIndex(U' '), 24);
  EXPECT_EQ(space.page, -1);
  EXPECT_EQ(atlas.PageCount(), 0);
}

TEST(GlyphAtlas, GlyphLargerThanAPageIsReportedAndSkipped) {
  auto font = text_test::PackagedFont("latin", "NotoSans");
  text_test::ErrorLog errors;
  engine::GlyphAtlas atlas(32);
  // No page of 32 px can hold a W at 100 px, and a new page would not help, so the glyph comes
  // back with page -1, like a blank one, and one error line tells the two apart.
  const auto& huge = atlas.Glyph(*font, font->GlyphIndex(U'W'), 100);
  EXPECT_EQ(huge.page, -1);
  ASSERT_EQ(errors.Lines().size(), 1u);
  EXPECT_NE(errors.Lines()[0].find("larger than an atlas page"), std::string::npos);
}

}  // namespace
