/*
 * Drives a Localization through whole language loads and checks the texts served by the static
 * GetTextWithID, the stored language code and the fonts each LanguageInfo holds. The tests write
 * their language files before they load, because the file is read in a later frame and not inside
 * LoadLanguage. The fixture's Load runs up to ten frames until the callback fires, so a true
 * result means the load has ended, even when it fell back or a file was missing. Failures are seen
 * through the error lines the fixture collects.
 */
#include "appcore/OfflineData.h"
#include "tests/localisation/localisation_fixture.h"

namespace localisation_test {
namespace {

using Lumetta::OfflineData;
using Lumetta::OfflineKeys::LANGUAGE;

// The file holds a backslash followed by an n, which comes out as a real line break. Text ends at
// the second bar, so "|x" is dropped. An id with no entry is returned unchanged, both before the
// first load and after it.
TEST_F(LocalisationTest, TextsComeFromTheLanguageFileAndMissingIdsComeBackAsThemselves) {
  WriteLanguageFile("EN", "HELLO|Hi\\nthere|x\nUI_LEVEL|LEVEL {0}\n");
  Localization* localization = MakeLocalization();
  EXPECT_EQ(Localization::GetTextWithID("HELLO"), "HELLO") << "nothing is loaded yet";
  ASSERT_TRUE(Load(*localization, "EN"));
  EXPECT_EQ(Localization::GetTextWithID("HELLO"), "Hi\nthere");
  EXPECT_EQ(Localization::GetTextWithID("UI_LEVEL"), "LEVEL {0}");
  EXPECT_EQ(Localization::GetTextWithID("NOT_THERE"), "NOT_THERE");
  EXPECT_EQ(localization->CurrentLanguage(), "EN");
  EXPECT_EQ(OfflineData::GetString(LANGUAGE, ""), "EN");
  // The message is built only when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LocalisationTest, TheCallbackRunsAtTheEndOfALaterFrame) {
  WriteLanguageFile("EN", "A|1\n");
  Localization* localization = MakeLocalization();
  bool done = false;
  // Called directly instead of through Load, because the state between the call and the first
  // frame is what is being checked.
  localization->LoadLanguage("EN", true, [&done] { done = true; });
  EXPECT_FALSE(done);
  EXPECT_EQ(Localization::GetTextWithID("A"), "A") << "the file is read on a later frame";
  engine.RunFrames(3);
  EXPECT_TRUE(done);
  EXPECT_EQ(Localization::GetTextWithID("A"), "1");
}

TEST_F(LocalisationTest, TheCurrentLanguageWithoutForceRunsTheCallbackAtOnceAndReadsNothing) {
  WriteLanguageFile("EN", "A|1\n");
  Localization* localization = MakeLocalization();
  ASSERT_TRUE(Load(*localization, "EN"));
  // The new content makes a second read visible: "1" means the old table is still in use,
  // "changed" means the file was read again.
  WriteLanguageFile("EN", "A|changed\n");
  bool done = false;
  localization->LoadLanguage("EN", false, [&done] { done = true; });
  EXPECT_TRUE(done) << "run at once";
  engine.RunFrames(3);
  EXPECT_EQ(Localization::GetTextWithID("A"), "1") << "the file was not read again";
  ASSERT_TRUE(Load(*localization, "EN", /*forceLoad=*/true));
  EXPECT_EQ(Localization::GetTextWithID("A"), "changed");
}

// IT has no entry in the test language data. The load logs one error, goes on with EN and still
// runs its callback. EN and not IT is stored.
TEST_F(LocalisationTest, AnUnknownCodeLoadsEnglishAndStoresIt) {
  WriteLanguageFile("EN", "A|english\n");
  Localization* localization = MakeLocalization();
  ASSERT_TRUE(Load(*localization, "IT"));
  EXPECT_EQ(errors, std::vector<std::string>{"[Localization]Language IT has not supported yet"});
  EXPECT_EQ(localization->CurrentLanguage(), "EN");
  EXPECT_EQ(localization->CurrentLanguageInfo()->Name, "EN");
  EXPECT_EQ(OfflineData::GetString(LANGUAGE, ""), "EN");
  EXPECT_EQ(Localization::GetTextWithID("A"), "english");
}

// FR has no file at all and DE has one of zero bytes. In both cases the current language moves on
// while the English table stays, so CurrentLanguage alone does not tell which language the texts
// are in.
TEST_F(LocalisationTest, AMissingOrEmptyFileKeepsThePreviousTable) {
  WriteLanguageFile("EN", "A|english\n");
  WriteLanguageFile("DE", "");
  Localization* localization = MakeLocalization();
  ASSERT_TRUE(Load(*localization, "EN"));
  for (const char* code : {"FR", "DE"}) {
    ASSERT_TRUE(Load(*localization, code)) << code;
    EXPECT_EQ(localization->CurrentLanguage(), code);
    EXPECT_EQ(Localization::GetTextWithID("A"), "english") << code;
  }
}

TEST_F(LocalisationTest, ABrokenLineIsReportedAndTheOthersAreRead) {
  WriteLanguageFile("EN", "A|1\nNO_BAR_HERE\nB|2\n");
  Localization* localization = MakeLocalization();
  ASSERT_TRUE(Load(*localization, "EN"));
  ASSERT_EQ(errors.size(), 1u);
  // rfind with position 0 is a starts-with test. Only the broken line and the dash after it are
  // fixed, and the rest of the message may vary.
  EXPECT_EQ(errors[0].rfind("[Localization]NO_BAR_HERE-", 0), 0u) << errors[0];
  EXPECT_EQ(Localization::GetTextWithID("A"), "1");
  EXPECT_EQ(Localization::GetTextWithID("B"), "2");
}

TEST_F(LocalisationTest, SwitchingLanguagesReplacesTheTable) {
  WriteLanguageFile("EN", "A|english\nONLY_EN|x\n");
  WriteLanguageFile("FR", "A|français\n");
  Localization* localization = MakeLocalization();
  ASSERT_TRUE(Load(*localization, "EN"));
  ASSERT_TRUE(Load(*localization, "FR"));
  EXPECT_EQ(Localization::GetTextWithID("A"), "français");
  // Getting the id back proves that the French table replaced the English one; a merge would still
  // return "x".
  EXPECT_EQ(Localization::GetTextWithID("ONLY_EN"), "ONLY_EN");
}

TEST_F(LocalisationTest, LanguagesWithAPackageOfTheirOwnOpenItAndCloseItWhenLeft) {
  WriteLanguageFile("EN", "A|1\n");
  WriteLanguageFile("JA", "A|一\n");
  Localization* localization = MakeLocalization();
  // Both references are kept across the loads, so the test watches the same two entries being
  // filled and emptied in place.
  const LanguageInfo& english = *localization->languageData->FindLanguageInfo("EN");
  const LanguageInfo& japanese = *localization->languageData->FindLanguageInfo("JA");
  ASSERT_FALSE(english.RegularFont.IsEmpty()) << "the Latin package is read with the language data";
  EXPECT_TRUE(japanese.RegularFont.IsEmpty()) << "the CJK package is opened only when Japanese loads";

  ASSERT_TRUE(Load(*localization, "JA"));
  ASSERT_EQ(japanese.RegularFont.Fonts().size(), 2u);
  EXPECT_EQ(japanese.RegularFont.Primary().Language(), "ja");
  EXPECT_NE(japanese.RegularFont.Primary().Name().find("NotoSansCJK-JP"), std::string::npos);
  // Addresses are compared, so the fallback has to be the very font object English uses, not a
  // second copy of it.
  EXPECT_EQ(japanese.RegularFont.Fonts()[1].get(), &english.RegularFont.Primary())
      << "the English font is the only fallback";
  ASSERT_TRUE(japanese.RegularMaterial && japanese.OutlineMaterial);
  EXPECT_EQ(japanese.RegularMaterial->outlineWidth, 0);
  EXPECT_GT(japanese.OutlineMaterial->outlineWidth, 0);
  EXPECT_EQ(Localization::GetTextWithID("A"), "一");

  // This shared pointer keeps the font alive after the entry has dropped its own, as a label still
  // drawing with it would need.
  const std::shared_ptr<engine::Font> kept = japanese.RegularFont.Fonts().front();
  ASSERT_TRUE(Load(*localization, "EN"));
  EXPECT_TRUE(japanese.RegularFont.IsEmpty());
  EXPECT_FALSE(japanese.RegularMaterial || japanese.OutlineMaterial);
  EXPECT_TRUE(kept->HasGlyph(U'一')) << "a font taken from the closed package still works";
  EXPECT_FALSE(english.RegularFont.IsEmpty()) << "leaving a Latin language releases nothing";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The RU entry names a package that does not exist. That costs one logged error and leaves the
// font empty, but the strings load and the callback still runs.
TEST_F(LocalisationTest, AFontPackageThatCannotBeOpenedStillLoadsTheStrings) {
  WriteLanguageFile("RU", "A|один\n");
  Localization* localization = MakeLocalization();
  ASSERT_TRUE(Load(*localization, "RU"));
  EXPECT_EQ(Localization::GetTextWithID("A"), "один");
  EXPECT_TRUE(localization->CurrentLanguageInfo()->RegularFont.IsEmpty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("[AssetBundle]", 0), 0u) << errors[0];
}

TEST_F(LocalisationTest, ANewLoadStopsTheOneStillRunning) {
  WriteLanguageFile("EN", "A|english\n");
  WriteLanguageFile("JA", "A|日本語\n");
  Localization* localization = MakeLocalization();
  bool japaneseDone = false;
  // No frame runs before the English load begins, so this one is replaced while pending. Its
  // callback is dropped, not run late, so a caller must not count on being called back. The flag
  // is captured by reference and has to outlive the frames below.
  localization->LoadLanguage("JA", true, [&] { japaneseDone = true; });
  ASSERT_TRUE(Load(*localization, "EN"));
  // Extra frames give a load that was not really stopped the time to show itself by changing the
  // language, the table or the Japanese font.
  engine.RunFrames(5);
  EXPECT_FALSE(japaneseDone);
  EXPECT_EQ(localization->CurrentLanguage(), "EN");
  EXPECT_EQ(Localization::GetTextWithID("A"), "english");
  EXPECT_TRUE(localization->languageData->FindLanguageInfo("JA")->RegularFont.IsEmpty());
}

// Only EN has a language file here, so the test looks at the chosen codes and not at texts. it-IT
// gives EN because Italian is not among the languages. The last round leaves AR stored, and the
// final check depends on that, so the order of the cases matters.
TEST_F(LocalisationTest, TheFirstStartTakesTheDeviceLanguageAndLaterStartsTheStoredOne) {
  WriteLanguageFile("EN", "A|english\n");
  const struct {
    const char* stored;  // nullptr: first start
    const char* locale;
    const char* loaded;
  } cases[] = {
      {nullptr, "zh-Hant-TW", "ZH"}, {nullptr, "it-IT", "EN"}, {nullptr, "ja-JP", "JA"},
      {"FR", "ja-JP", "FR"},         {"AR", "en-US", "AR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    if (c.stored) OfflineData::SetString(LANGUAGE, c.stored);
    else OfflineData::ClearKey(LANGUAGE);
    engine::Device().locale = c.locale;
    Localization* localization = MakeLocalization();
    localization->Initialize();
    engine.RunFrames(3);
    EXPECT_EQ(localization->CurrentLanguage(), c.loaded);
    EXPECT_EQ(OfflineData::GetString(LANGUAGE, ""), c.loaded);
    // The frame after Destroy lets the old Localization go before the next round makes a new one.
    engine::GameObject::Destroy(&localization->gameObject());
    engine.Frame();
  }
  engine::Device().locale = "de-DE";
  Localization* later = MakeLocalization();
  later->Initialize();
  // No frame has run since Initialize, so the language must already be chosen when that call
  // returns.
  EXPECT_EQ(later->CurrentLanguage(), "AR") << "the stored choice wins over the device language";
}

}  // namespace
}  // namespace localisation_test
