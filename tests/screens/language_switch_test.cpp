// A headless run through the real templates: open settings, open the
// language list, choose Arabic, check every localised label of the settings
// screen, then back to English.
#include <gtest/gtest.h>

#include <vector>

#include "localisation/AutoLoadLocalization.h"
#include "screens/LanguagesView.h"
#include "screens/SettingView.h"
#include "screens_fixture.h"

namespace {

using screens_test::ScreensTest;

// Every localised label under `root` with its id.
std::vector<std::pair<std::string, const engine::Text*>> LocalisedLabels(engine::Transform& root) {
  std::vector<std::pair<std::string, const engine::Text*>> found;
  // The lambda is held in a std::function because it calls itself by name, which a plain auto
  // lambda cannot do. It visits a parent before its children, so labels come out in tree order.
  std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
    if (const auto* label = t.gameObject().GetComponent<AutoLoadLocalizationUGUI>())
      found.emplace_back(label->String_ID, t.gameObject().GetComponent<engine::Text>());
    for (engine::Transform* child : t.children()) walk(*child);
  };
  walk(root);
  return found;
}

// Entries are matched by object name, which is the language code, and the first match is pressed.
// FAIL() returns from this helper alone, so after a missing code the caller still goes on to its
// own checks.
void ChooseLanguage(LanguagesView& list, const std::string& code) {
  for (engine::Transform* entry : list.Content->children())
    if (entry->gameObject().name == code) return entry->gameObject().GetComponent<CustomizeButton>()->OnButtonPressed();
  FAIL() << code << " is not in the list";
}

TEST_F(ScreensTest, SwitchingToArabicAndBackRefreshesEveryLabel) {
  SettingView* settings = Push<SettingView>(SettingView::PATH);
  ASSERT_NE(settings, nullptr);
  // The text pointers are taken once and reused for both languages, so the settings view has to
  // stay alive beneath the language list for the whole test.
  const auto labels = LocalisedLabels(settings->transform());
  ASSERT_GE(labels.size(), 5u);
  for (const auto& [id, text] : labels) EXPECT_EQ(text->text, Localization::GetTextWithID(id)) << id;
  const std::string englishTitle = Localization::GetTextWithID("UI_SETTINGS");

  // Arabic comes first because the fixture starts in English, and choosing the current language
  // does nothing. This order makes both rounds real switches.
  for (const std::string code : {"AR", "EN"}) {
    settings->OnLanguagePressed();
    RunUntilReady();
    LanguagesView* list = views->GetActiveView<LanguagesView>(UILayer::FOREGROUND);
    ASSERT_NE(list, nullptr);
    ChooseLanguage(*list, code);
    // RunUntilReady() returns without a frame if the stack is still ready, so a few frames run
    // first to let the choice take effect.
    RunFrames(5);
    RunUntilReady();
    EXPECT_EQ(localization->CurrentLanguage(), code);
    EXPECT_EQ(views->GetActiveView<LanguagesView>(UILayer::FOREGROUND), nullptr)
        << "the list stays after choosing " << code;
    for (const auto& [id, text] : labels) {
      EXPECT_EQ(text->text, Localization::GetTextWithID(id)) << code << " " << id;
      EXPECT_EQ(text->rightToLeft, code == "AR") << code << " " << id;
      EXPECT_EQ(text->font, localization->CurrentLanguageInfo()->fontPath) << code << " " << id;
    }
    EXPECT_EQ(settings->languageImage->sprite, localization->CurrentLanguageInfo()->languageSprite) << code;
    // Compares two booleans: the title must differ from the English one under AR and equal it
    // again under EN.
    EXPECT_EQ(Localization::GetTextWithID("UI_SETTINGS") == englishTitle, code == "EN");
  }
}

}  // namespace
