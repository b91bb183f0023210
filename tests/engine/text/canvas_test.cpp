// Laid-out text drawn on the CPU canvas: ink lands inside the glyph quads
// in each span's colour, and nowhere else. The samples are also written to
// build/test-output/text/samples.png to be looked at.
#include "engine/text/rgba_canvas.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/text/text_quads.h"
#include "test_fonts.h"

namespace {

using text_test::PackagedFont;

// The right and bottom edges are outside: a quad at x 10 with width 5 covers pixels 10 to 14, so
// quads that touch do not both claim a pixel.
bool Inside(const engine::Rect& r, int x, int y) {
  return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

bool IsBackground(const engine::RgbaCanvas& canvas, int x, int y) {
  // Four bytes per pixel, row by row. The canvases start out white, so any other colour counts as
  // ink.
  const uint8_t* p = &canvas.pixels[static_cast<size_t>((y * canvas.width + x) * 4)];
  return p[0] == 255 && p[1] == 255 && p[2] == 255;
}

TEST(Canvas, DrawsSampleLinesOfEveryLanguageInsideTheirQuads) {
  const engine::FontChain chain({PackagedFont("latin", "NotoSans"), PackagedFont("arabic", "NotoSansArabic"),
                                 PackagedFont("cjk", "NotoSansCJK-JP")});
  // The CJK faces differ by region, so Korean and Chinese get chains of their own that start with
  // their face. Arabic is left out because their lines have none.
  const engine::FontChain korean({PackagedFont("cjk", "NotoSansCJK-KR"), PackagedFont("latin", "NotoSans")});
  const engine::FontChain chinese({PackagedFont("cjk", "NotoSansCJK-SC"), PackagedFont("latin", "NotoSans")});
  engine::GlyphAtlas atlas(512);
  auto canvas = engine::RgbaCanvas::Create(720, 560, {1, 1, 1, 1});
  std::vector<engine::TextQuad> all;
  // Lays out one line, draws it and keeps its quads in all, since the checks below look at the
  // finished canvas. Each box is 60 high and the lines start 60 apart, so no box overlaps the
  // next; the last ends at 490 + 60 = 550, inside the 560 of the canvas.
  const auto draw = [&](std::vector<engine::TextSpan> spans, const engine::FontChain& fonts, float y,
                        engine::TextHAlign align) {
    engine::TextStyle style;
    style.fontSize = 30;
    style.hAlign = align;
    const auto layout = engine::LayoutText(spans, fonts, style, {20, y, 680, 60});
    EXPECT_EQ(layout.missingGlyphs, 0) << spans[0].text;
    const auto quads = engine::BuildTextQuads(layout, atlas);
    canvas.DrawGlyphs(quads, atlas);
    all.insert(all.end(), quads.begin(), quads.end());
  };
  const engine::Color black{0, 0, 0, 1}, red{0.85f, 0.1f, 0.1f, 1}, blue{0.1f, 0.2f, 0.9f, 1};
  draw({{"English: Draw a line to win!", black}}, chain, 10, engine::TextHAlign::Left);
  draw({{"مرحبا بالعالم", black}}, chain, 70, engine::TextHAlign::Right);
  draw({{"المستوى 12 (Level 12)", blue}}, chain, 130, engine::TextHAlign::Right);
  draw({{"日本語：こんにちは、世界。", black}}, chain, 190, engine::TextHAlign::Left);
  draw({{"中文：你好，世界！", black}}, chinese, 250, engine::TextHAlign::Left);
  draw({{"한국어: 안녕하세요, 세계!", black}}, korean, 310, engine::TextHAlign::Left);
  draw({{"Русский: Съешь же ещё булок.", black}}, chain, 370, engine::TextHAlign::Left);
  draw({{"Tiếng Việt: Đường phố Hà Nội", black}}, chain, 430, engine::TextHAlign::Center);
  draw({{"Mixed ", black}, {"مرحبا", red}, {" and ", black}, {"日本語", blue}}, chain, 490, engine::TextHAlign::Left);

  // Saved before the pixel checks, so the picture is there to look at even when an assertion below
  // ends the test.
  const auto dir = std::filesystem::path(DG_BINARY_DIR) / "test-output" / "text";
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(canvas.SavePng((dir / "samples.png").string()));

  // First direction: every quad has ink in it. The lines contain spaces, so this also needs blank
  // glyphs to yield no quad.
  for (const auto& quad : all) {
    int inked = 0;
    for (int y = static_cast<int>(quad.screen.y); y < quad.screen.y + quad.screen.height; ++y) {
      for (int x = static_cast<int>(quad.screen.x); x < quad.screen.x + quad.screen.width; ++x) {
        inked += !IsBackground(canvas, x, y);
      }
    }
    EXPECT_GT(inked, 0) << "quad at " << quad.screen.x << "," << quad.screen.y;
  }
  // Other direction: every inked pixel lies in some quad. The loop stops at the first stray one,
  // as a misplaced glyph would otherwise report each of its pixels.
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      if (IsBackground(canvas, x, y)) continue;
      const bool covered = std::any_of(all.begin(), all.end(), [&](const auto& q) { return Inside(q.screen, x, y); });
      ASSERT_TRUE(covered) << "ink outside every glyph at " << x << "," << y;
    }
  }
}

// Each span keeps its colour: a fully covered pixel of a glyph shows it.
TEST(Canvas, SpansKeepTheirColours) {
  const engine::FontChain chain({PackagedFont("latin", "NotoSans")});
  const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
  const std::vector<engine::TextSpan> spans = {{"II", red}, {"II", green}};
  engine::TextStyle style;
  style.fontSize = 40;
  engine::GlyphAtlas atlas;
  const auto quads = engine::BuildTextQuads(engine::LayoutText(spans, chain, style, {0, 0, 400, 100}), atlas);
  // One quad for each I, in text order, so that the index tells the span: 0 and 1 are red, 2 and 3
  // green.
  ASSERT_EQ(quads.size(), 4u);
  auto canvas = engine::RgbaCanvas::Create(400, 100, {1, 1, 1, 1});
  canvas.DrawGlyphs(quads, atlas);
  for (size_t i = 0; i < quads.size(); ++i) {
    const engine::Color expected = i < 2 ? red : green;
    EXPECT_EQ(quads[i].color, expected);
    // The middle of an "I" stem is solid ink.
    const int x = static_cast<int>(quads[i].screen.x + quads[i].screen.width / 2);
    const int y = static_cast<int>(quads[i].screen.y + quads[i].screen.height / 2);
    const uint8_t* p = &canvas.pixels[static_cast<size_t>((y * canvas.width + x) * 4)];
    // Full coverage leaves nothing of the white behind, so the channels can be compared exactly.
    EXPECT_EQ(p[0], i < 2 ? 255 : 0);
    EXPECT_EQ(p[1], i < 2 ? 0 : 255);
    EXPECT_EQ(p[2], 0);
  }
}

}  // namespace
