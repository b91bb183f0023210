// The font fallback chain: every game language lays out with no missing
// glyph, mixed labels draw each script with its own font, and the language
// tag picks regional CJK forms.
#include <gtest/gtest.h>

#include "engine/text/text_layout.h"
#include "engine/text/utf8_internal.h"
#include "test_fonts.h"

namespace {

using text_test::PackagedFont;

struct LanguageCase {
  const char* name;
  const char* language;  // BCP 47
  const char* package;   // the language's own font, as the language table names it
  const char* font;
  const char* text;
};

const LanguageCase kLanguages[] = {
    {"english", "en", "latin", "NotoSans", "The quick brown fox jumps over the lazy dog. 0123456789"},
    {"arabic", "ar", "arabic", "NotoSansArabic", "مرحبا بالعالم! كيف حالك اليوم؟ المستوى ١٢ - Level 12"},
    {"japanese", "ja", "cjk", "NotoSansCJK-JP", "こんにちは、世界。カタカナと漢字：今日はいい天気ですね！レベル12"},
    {"chinese", "zh-Hans", "cjk", "NotoSansCJK-SC", "你好，世界！今天天气很好。这是第12关（简体中文）。"},
    {"korean", "ko", "cjk", "NotoSansCJK-KR", "안녕하세요, 세계! 오늘 날씨가 좋네요. 레벨 12"},
    {"russian", "ru", "cyrillic", "NotoSans", "Съешь же ещё этих мягких французских булок, да выпей чаю. Уровень 12"},
    {"vietnamese", "vi", "latin", "NotoSans", "Tiếng Việt: Đường phố Hà Nội rất đẹp, chúc mừng bạn đã qua màn 12!"},
};

class Languages : public testing::TestWithParam<LanguageCase> {};

// As the language table sets fonts up: the language's font first, the
// English font as its only fallback.
TEST_P(Languages, LaysOutWithNoMissingGlyphs) {
  const LanguageCase& c = GetParam();
  auto own = PackagedFont(c.package, c.font);
  auto english = PackagedFont("latin", "NotoSans");
  ASSERT_TRUE(own && english);
  engine::TextStyle style;
  style.language = c.language;
  const auto layout = engine::LayoutText(c.text, engine::FontChain({own, english}), style, {0, 0, 600, 800});
  EXPECT_EQ(layout.missingGlyphs, 0);
  EXPECT_GT(layout.lineCount, 1) << "the sample should wrap";
  EXPECT_TRUE(layout.fits);
  for (const auto& glyph : layout.glyphs) EXPECT_NE(glyph.glyphId, 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Languages, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

// A Latin label with Arabic and Japanese inside: each character is drawn by
// the first font of the chain that has it.
TEST(FontFallback, MixedLabelDrawsEachScriptWithItsFont) {
  auto latin = PackagedFont("latin", "NotoSans");
  auto arabic = PackagedFont("arabic", "NotoSansArabic");
  auto japanese = PackagedFont("cjk", "NotoSansCJK-JP");
  const engine::FontChain chain({latin, arabic, japanese});
  const std::u32string text = U"Hello مرحبا and 日本語 too";
  const auto layout = engine::LayoutText(engine::EncodeUtf8(text), chain, {}, {0, 0, 4000, 100});
  EXPECT_EQ(layout.missingGlyphs, 0);
  int arabicGlyphs = 0, japaneseGlyphs = 0;
  for (const auto& glyph : layout.glyphs) {
    const char32_t c = text[glyph.textIndex];
    if (c == U' ') continue;  // spaces stay with the run before them
    const engine::Font* expected = c >= 0x3000 ? japanese.get() : c >= 0x0600 ? arabic.get() : latin.get();
    EXPECT_EQ(glyph.font, expected) << "character " << static_cast<uint32_t>(c);
    arabicGlyphs += glyph.font == arabic.get();
    japaneseGlyphs += glyph.font == japanese.get();
  }
  EXPECT_EQ(arabicGlyphs, 5);
  EXPECT_EQ(japaneseGlyphs, 3);
}

// Characters no font of the chain has are counted and drawn as glyph 0.
TEST(FontFallback, CountsCharactersNoFontHas) {
  const engine::FontChain chain({PackagedFont("latin", "NotoSans")});
  const auto layout = engine::LayoutText("ab日本", chain, {}, {0, 0, 4000, 100});
  EXPECT_EQ(layout.missingGlyphs, 2);
  ASSERT_EQ(layout.glyphs.size(), 4u);
  EXPECT_EQ(layout.glyphs[2].glyphId, 0u);
}

// 直 and 骨 are drawn differently in Japan and China. One face gives the
// regional form the language tag asks for; with no tag, the face's own.
TEST(FontFallback, LanguageTagSelectsRegionalCjkForms) {
  auto japaneseFace = PackagedFont("cjk", "NotoSansCJK-JP");
  auto chineseFace = PackagedFont("cjk", "NotoSansCJK-SC");
  const auto glyphOf = [](const std::shared_ptr<engine::Font>& face, const char* text, const char* language) {
    engine::TextStyle style;
    style.language = language;
    const auto layout = engine::LayoutText(text, engine::FontChain({face}), style, {0, 0, 400, 100});
    EXPECT_EQ(layout.glyphs.size(), 1u);
    return layout.glyphs.at(0).glyphId;
  };
  for (const char* hanzi : {"直", "骨"}) {
    const uint32_t japanese = glyphOf(japaneseFace, hanzi, "ja");
    const uint32_t chinese = glyphOf(japaneseFace, hanzi, "zh-Hans");
    EXPECT_NE(japanese, chinese) << hanzi;
    EXPECT_EQ(glyphOf(chineseFace, hanzi, "ja"), japanese) << hanzi;
    EXPECT_EQ(glyphOf(chineseFace, hanzi, ""), chinese) << hanzi;
    EXPECT_EQ(glyphOf(japaneseFace, hanzi, ""), japanese) << hanzi;
  }
}

}  // namespace
