/*
 * Presses the buttons of the settings, rate, update and language screens by calling their handlers
 * directly, and checks both the screen and what it acts on: the sound switches, the developer
 * flag, the opened store address and the current language. Views are pushed through the fixture,
 * which waits for the stack, and frames are run wherever an effect needs time. State that outlives
 * a single test, such as the application's debug code or the list of opened addresses, is set or
 * cleared by the test that relies on it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/GameApplication.h"
#include "engine/platform/url_opener.h"
#include "screens/LanguagesView.h"
#include "screens/SettingView.h"
#include "screens/StorePrompt.h"
#include "screens_fixture.h"
#include "sound/HapticFeedback.h"

namespace {

using screens_test::ScreensTest;

TEST_F(ScreensTest, SettingsTogglesReachTheSoundSystem) {
  SettingView* settings = Push<SettingView>(SettingView::PATH);
  ASSERT_NE(settings, nullptr);
  // The presses below are toggles, so their expected results hold only if everything starts
  // switched on.
  ASSERT_TRUE(sound->IsMusicEnable() && sound->IsSFXEnable() && sound->IsAmbEnable());
  EXPECT_EQ(settings->musicButton->sprite, settings->sprites[SettingView::ACTIVE]);

  settings->OnMusicPressed();
  EXPECT_FALSE(sound->IsMusicEnable());
  EXPECT_FALSE(sound->IsAmbEnable()) << "music and ambience switch together";
  EXPECT_TRUE(sound->IsSFXEnable());
  EXPECT_EQ(settings->musicButton->sprite, settings->sprites[SettingView::DEACTIVE]);

  settings->OnSoundPressed();
  EXPECT_FALSE(sound->IsSFXEnable());
  EXPECT_EQ(settings->sfxButton->sprite, settings->sprites[SettingView::DEACTIVE]);

  // A second press on each button must bring all three switches back, with ambience again
  // following music.
  settings->OnMusicPressed();
  settings->OnSoundPressed();
  EXPECT_TRUE(sound->IsMusicEnable() && sound->IsAmbEnable() && sound->IsSFXEnable());
  EXPECT_EQ(settings->sfxButton->sprite, settings->sprites[SettingView::ACTIVE]);
}

TEST_F(ScreensTest, SettingsShowTheVersionLineAndTheLanguageBadge) {
  SettingView* settings = Push<SettingView>(SettingView::PATH);
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(settings->gameInfo);
  // With version 1.2 and build 119 the line would read v1.2(119).
  EXPECT_EQ(settings->debugInfo->text,
            "v" + settings->gameInfo->buildVersion + "(" + settings->gameInfo->buildNumber + ")");
  EXPECT_EQ(settings->languageImage->sprite, localization->CurrentLanguageInfo()->languageSprite);
  // Two empty sprites would also compare equal above, so the badge must be shown to have a
  // picture.
  EXPECT_TRUE(settings->languageImage->sprite);
}

// The sound toggle keys a dot and the music toggle a dash. Dot then dash is the letter a, which is
// the whole debug code here, so decoding that one letter unlocks.
TEST_F(ScreensTest, MorseOnTheTogglesUnlocksDeveloperMode) {
  Lumetta::GameApplication& app = *Lumetta::GameApplication::Instance();
  app.debugCode = "a";
  app.isDebugMode = false;
  std::vector<UIFeedbackType> haptics;
  // The listener writes to a local vector, so it is removed below before any later check can end
  // the test.
  const auto listener = HapticFeedback::Requested().Add([&](UIFeedbackType t) { haptics.push_back(t); });
  SettingView* settings = Push<SettingView>(SettingView::PATH);
  ASSERT_NE(settings, nullptr);

  settings->OnSoundPressed();  // dot
  RunFrames(6);
  settings->OnMusicPressed();  // dash
  // Together with the 6 frames above this makes 76, about 1.27 s at 60 frames a second. The letter
  // is decoded only after a full second.
  RunFrames(70);               // past one second from the dot
  HapticFeedback::Requested().Remove(listener);
  EXPECT_TRUE(app.isDebugMode);
  EXPECT_EQ(settings->debugInfo->text, SettingView::CHEAT_ACTIVATED);
  // Comparing the whole list also proves that the toggle presses themselves asked for no haptic
  // feedback.
  EXPECT_EQ(haptics, std::vector<UIFeedbackType>{UIFeedbackType::Success});
  // The application object is reached through a static accessor, so the flag and the code are
  // reset for tests that run later in this process.
  app.isDebugMode = false;
  app.debugCode.clear();
}

TEST_F(ScreensTest, StoreButtonsOpenTheStorePage) {
  struct Case {
    const char* path;
    UILayer layer;
    std::function<void(UIView&)> press;
  };
  const Case cases[] = {
      {RateView::PATH, UILayer::OVERLAY, [](UIView& v) { dynamic_cast<RateView&>(v).OnRatePressed(); }},
      {UpdateView::PATH, UILayer::FOREGROUND, [](UIView& v) { dynamic_cast<UpdateView&>(v).OnUpdatePressed(); }},
  };
  for (const Case& c : cases) {
    // Empties the record so that the exact comparison below sees this case's press and not the
    // previous one's.
    engine::ClearOpenedURLs();
    UIView* view = Push<UIView>(c.path, c.layer);
    ASSERT_NE(view, nullptr) << c.path;
    c.press(*view);
    EXPECT_EQ(engine::OpenedURLs(), std::vector<std::string>{"market://details?id=" + engine::Device().packageId})
        << c.path;
    view->OnClose();
    RunUntilReady();
    EXPECT_TRUE(views->IsLayerEmpty(c.layer)) << c.path << " did not close";
  }
}

TEST_F(ScreensTest, LanguageListMarksTheCurrentLanguageAndIgnoresIt) {
  Push<SettingView>(SettingView::PATH);
  LanguagesView* list = Push<LanguagesView>(LanguagesView::PATH);
  ASSERT_NE(list, nullptr);
  const auto& buttons = list->Content->children();
  ASSERT_EQ(buttons.size(), localization->languageData->infos.size());
  int enabled = 0;
  for (engine::Transform* entry : buttons) {
    const CustomizeButton* button = entry->gameObject().GetComponent<CustomizeButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Enabled(), entry->gameObject().name == "EN") << entry->gameObject().name;
    // A bool adds 0 or 1, so the sum counts the enabled entries. The check for exactly one also
    // catches a list with no EN entry or with two.
    enabled += button->Enabled();
  }
  EXPECT_EQ(enabled, 1);

  list->OnLanguagePressed(*buttons.front()->gameObject().GetComponent<CustomizeButton>());  // EN, current
  // Gives a wrongly started language change or closing list time to show before the checks.
  RunFrames(30);
  EXPECT_EQ(localization->CurrentLanguage(), "EN");
  EXPECT_EQ(views->GetActiveView<LanguagesView>(UILayer::FOREGROUND), list)
      << "choosing the current language closed the list";
}

}  // namespace
