// Arabic from the shipped language file, through the text components, laid
// out by the engine's text layout as a label of that language: joined
// letter forms, right-to-left order.
#include <algorithm>
#include <sstream>

#include "engine/text/text_layout.h"
#include "localisation/AutoLoadFont.h"
#include "localisation/AutoLoadLocalization.h"
#include "localisation/TextFormat.h"
#include "tests/localisation/localisation_fixture.h"

namespace localisation_test {
namespace {

std::u32string Decode(const std::string& utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = utf8[i];
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = length == 1 ? c : c & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
    out += cp;
    i += length;
  }
  return out;
}

class ArabicLayoutTest : public LocalisationTest {
 protected:
  ArabicLayoutTest() {
    UseShippedLanguageFiles();
    std::ifstream data(ShippedContent() / "Localizations" / "LanguageData.json");
    localization = MakeLocalization(std::string(std::istreambuf_iterator<char>(data), {}));
    EXPECT_TRUE(Load(*localization, "AR"));
  }

  // The label as the renderer would lay it out.
  engine::TextLayout Layout(const engine::Text& label) const {
    engine::TextStyle style;
    style.fontSize = label.fontSize;
    style.direction = label.rightToLeft ? engine::TextDirection::RightToLeft : engine::TextDirection::Auto;
    style.wordWrap = false;
    return engine::LayoutText(label.text, localization->CurrentLanguageInfo()->RegularFont, style,
                              engine::Rect{0, 0, 2000, 200});
  }

  Localization* localization = nullptr;
};

TEST_F(ArabicLayoutTest, ALocalisedLabelIsJoinedAndReadsRightToLeft) {
  engine::GameObject* go = engine::GameObject::Create("Title");
  go->SetActive(false);
  engine::Text* label = go->AddComponent<engine::Text>();
  go->AddComponent<AutoLoadLocalization>()->String_ID = "UI_SETTINGS";
  go->AddComponent<AutoLoadFontUGUI>()->fontSize = FONT_SIZE::LARGE;
  go->SetActive(true);
  ASSERT_EQ(label->text, "الإعدادات");
  ASSERT_TRUE(label->rightToLeft);
  EXPECT_EQ(label->fontSize, 70);

  const engine::TextLayout layout = Layout(*label);
  ASSERT_FALSE(layout.glyphs.empty());
  EXPECT_EQ(layout.missingGlyphs, 0);
  EXPECT_EQ(layout.lineCount, 1);
  // Display order, left to right on screen, is the text's last letter
  // first: the text index only falls along the line.
  std::vector<engine::PlacedGlyph> glyphs = layout.glyphs;
  std::sort(glyphs.begin(), glyphs.end(), [](const auto& a, const auto& b) { return a.origin.x < b.origin.x; });
  for (size_t i = 1; i < glyphs.size(); ++i)
    EXPECT_LE(glyphs[i].textIndex, glyphs[i - 1].textIndex) << "glyph " << i << " is not right of the text before it";
  EXPECT_EQ(glyphs.back().textIndex, 0u) << "the first letter is rightmost";

  // Joined: letters inside the word take contextual forms, not the glyph
  // the font shows for the letter on its own.
  const std::u32string text = Decode(label->text);
  const engine::Font& font = localization->CurrentLanguageInfo()->RegularFont.Primary();
  int contextual = 0;
  for (const engine::PlacedGlyph& glyph : layout.glyphs)
    if (glyph.font == &font && glyph.glyphId != font.GlyphIndex(text[glyph.textIndex])) ++contextual;
  EXPECT_GE(contextual, 3) << "the joining letters of the word take their connected forms";
}

TEST_F(ArabicLayoutTest, NumbersInArabicTextStayLeftToRightAtTheirPlace) {
  engine::GameObject* go = engine::GameObject::Create("Level");
  engine::Text* label = go->AddComponent<engine::Text>();
  go->AddComponent<AutoLoadFont>();
  const std::string args[] = {"12"};
  label->text = FormatText(Localization::GetTextWithID("UI_LEVEL"), args);
  ASSERT_EQ(label->text, "المستوى 12");
  const engine::TextLayout layout = Layout(*label);
  std::vector<engine::PlacedGlyph> glyphs = layout.glyphs;
  std::sort(glyphs.begin(), glyphs.end(), [](const auto& a, const auto& b) { return a.origin.x < b.origin.x; });
  ASSERT_GE(glyphs.size(), 3u);
  // "12" comes last in the text, so it is leftmost, and reads 1 then 2.
  const uint32_t one = static_cast<uint32_t>(Decode(label->text).find(U'1'));
  EXPECT_EQ(glyphs[0].textIndex, one);
  EXPECT_EQ(glyphs[1].textIndex, one + 1);
  EXPECT_EQ(glyphs.back().textIndex, 0u);
}

TEST_F(ArabicLayoutTest, AMissingIdComesBackUnshaped) {
  EXPECT_EQ(Localization::GetTextWithID("NO_SUCH_ID"), "NO_SUCH_ID");
}

}  // namespace
}  // namespace localisation_test
