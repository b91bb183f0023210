/*
 * Checks the components that put translated text and the language's font onto engine::Text labels.
 * A label is refreshed when its object is activated and again when the EventListener broadcasts a
 * language change; loading a language does not touch it. Tests therefore set the component's
 * fields, activate the label, then use Switch, which loads first and broadcasts second so that the
 * refresh finds the new table.
 */
#include "localisation/AutoLoadFont.h"
#include "localisation/AutoLoadLocalization.h"
#include "tests/localisation/localisation_fixture.h"

namespace localisation_test {
namespace {

class TextComponentsTest : public LocalisationTest {
 protected:
  // The files differ on purpose: BLANK is two spaces in EN and empty in DE, and JA holds only
  // TITLE so that its other ids are missing. They must be written before the load of EN, which
  // every test starts from.
  TextComponentsTest() {
    WriteLanguageFile("EN", "TITLE|Settings\nSTREET|Main street\nQ|What is {0} + {1}?\nBLANK|  \n");
    WriteLanguageFile("DE", "TITLE|Einstellungen\nSTREET|Hauptstraße\nQ|Was ist {0} + {1}?\nBLANK|\n");
    WriteLanguageFile("AR", "TITLE|الإعدادات\nSTREET|الشارع الرئيسي\nQ|كم يساوي {0} + {1}؟\n");
    WriteLanguageFile("JA", "TITLE|設定\n");
    localization = MakeLocalization();
    // A constructor cannot use ASSERT_TRUE, since that macro returns from the function, so a
    // failed load is only recorded here.
    EXPECT_TRUE(Load(*localization, "EN"));
  }

  // A label on its own object with component C pointed at it. The object
  // is left inactive so that the test sets the fields first, as a scene
  // file does, and then activates it.
  template <class C>
  C* Labelled(const std::string& name, engine::Text** label) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    *label = go->AddComponent<engine::Text>();
    C* component = go->AddComponent<C>();
    component->UpdateText = *label;
    return component;
  }

  // Loads a language and broadcasts the change, as the language list does.
  void Switch(const std::string& code) {
    // On failure this leaves Switch without broadcasting, but the calling test carries on.
    ASSERT_TRUE(Load(*localization, code));
    hub->DispatchLanguageChanged();
  }

  Localization* localization = nullptr;
};

TEST_F(TextComponentsTest, EveryTextComponentFollowsTheBroadcastLanguageChange) {
  engine::Text *plain, *upper, *question;
  Labelled<AutoLoadLocalization>("Title", &plain)->String_ID = "TITLE";
  auto* ugui = Labelled<AutoLoadLocalizationUGUI>("Street", &upper);
  ugui->String_ID = "STREET";
  ugui->isUpperCase = true;
  auto* calculator = Labelled<CalculatorQuestionLocalization>("Question", &question);
  calculator->String_ID = "Q";
  calculator->result = 2.5f;
  for (engine::Text* label : {plain, upper, question}) label->gameObject().SetActive(true);  // activation refreshes
  engine.Frame();
  EXPECT_EQ(plain->text, "Settings");
  EXPECT_EQ(upper->text, "MAIN STREET");
  EXPECT_EQ(question->text, "What is 2.5 + 2?");

  ASSERT_TRUE(Load(*localization, "DE"));
  EXPECT_EQ(plain->text, "Settings") << "nothing changes before the broadcast";
  hub->DispatchLanguageChanged();
  EXPECT_EQ(plain->text, "Einstellungen");
  // Upper-casing can lengthen a text: the ß of "Hauptstraße" becomes SS.
  EXPECT_EQ(upper->text, "HAUPTSTRASSE");
  EXPECT_EQ(question->text, "Was ist 2.5 + 2?");

  Switch("AR");
  EXPECT_EQ(plain->text, "الإعدادات") << "Arabic reaches the label in logical order";
  EXPECT_EQ(question->text, "كم يساوي 2.5 + 2؟");

  Switch("JA");
  EXPECT_EQ(plain->text, "設定");
  EXPECT_EQ(upper->text, "STREET") << "a missing id shows the id itself";
}

TEST_F(TextComponentsTest, ABlankTranslationKeepsTheLabelText) {
  engine::Text* label;
  auto* component = Labelled<AutoLoadLocalization>("Blank", &label);
  component->String_ID = "BLANK";
  // Set before activation, because activation refreshes the label and would replace the text if
  // the two spaces counted as a translation.
  label->text = "before";
  label->gameObject().SetActive(true);
  EXPECT_EQ(label->text, "before");
  Switch("DE");
  EXPECT_EQ(label->text, "before") << "an empty translation is not shown either";
}

TEST_F(TextComponentsTest, WithoutAnUpdateTextTheLabelOnTheSameObjectIsUsed) {
  engine::GameObject* go = engine::GameObject::Create("Own");
  engine::Text* label = go->AddComponent<engine::Text>();
  auto* component = go->AddComponent<AutoLoadLocalization>();
  component->String_ID = "TITLE";
  // Refresh is called directly, with UpdateText unset. It finds the Text on its own object and
  // remembers it in UpdateText, as the check below shows.
  component->Refresh();
  EXPECT_EQ(label->text, "Settings");
  EXPECT_EQ(component->UpdateText.Get(), label);
  auto* orphan = engine::GameObject::Create("NoLabel")->AddComponent<AutoLoadFontUGUI>();
  orphan->Refresh();  // no label anywhere: nothing to do, no crash
}

// The font, the outline and the direction all come from the current language, and the size comes
// from the size class, 45 for MEDIUM_SMALL. The direction has to be cleared as well as set, hence
// the switch from AR back to EN.
TEST_F(TextComponentsTest, FontComponentsTakeTheLanguageFontMaterialSizeAndDirection) {
  engine::Text *outlined, *sized;
  auto* font = Labelled<AutoLoadFont>("Outlined", &outlined);
  font->IsOutlineText = true;
  auto* ugui = Labelled<AutoLoadFontUGUI>("Sized", &sized);
  ugui->fontSize = FONT_SIZE::MEDIUM_SMALL;
  outlined->gameObject().SetActive(true);
  sized->gameObject().SetActive(true);
  EXPECT_EQ(outlined->font, "NotoSans");
  EXPECT_GT(outlined->outlineColor.a, 0) << "the outlined material draws an outline";
  EXPECT_EQ(sized->outlineColor.a, 0) << "the plain material has none";
  EXPECT_EQ(sized->fontSize, 45);
  EXPECT_FALSE(sized->rightToLeft);

  Switch("JA");
  EXPECT_EQ(outlined->font, "NotoSansCJK-JP");
  EXPECT_EQ(sized->font, "NotoSansCJK-JP");
  Switch("AR");
  EXPECT_EQ(sized->font, "NotoSansArabic");
  EXPECT_TRUE(sized->rightToLeft);
  EXPECT_TRUE(outlined->rightToLeft);
  Switch("EN");
  EXPECT_FALSE(sized->rightToLeft);

  // 12 differs from the 45 of the size class, so a refresh that still wrote the size would show.
  // The flag holds back the size only for this component.
  sized->fontSize = 12;
  ugui->ShouldUpdateFontSize = false;
  Switch("JA");
  EXPECT_EQ(sized->fontSize, 12);
}

TEST_F(TextComponentsTest, ComponentsListenUntilTheyAreDestroyed) {
  engine::Text* label;
  auto* component = Labelled<AutoLoadLocalization>("Title", &label);
  component->String_ID = "TITLE";
  // Counted while the label is still inactive, so the component has not subscribed yet and
  // activation must add exactly one listener. Deactivating keeps that listener, and destroying the
  // object removes it.
  const size_t before = hub->LanguageChangedEvents.size();
  label->gameObject().SetActive(true);
  engine.Frame();  // first activation: subscribes
  EXPECT_EQ(hub->LanguageChangedEvents.size(), before + 1);

  label->gameObject().SetActive(false);
  Switch("DE");
  EXPECT_EQ(label->text, "Einstellungen") << "an inactive label still follows the broadcast";

  engine::GameObject::Destroy(&label->gameObject());
  engine.Frame();
  EXPECT_EQ(hub->LanguageChangedEvents.size(), before);
  Switch("EN");  // nothing is left to call
}

}  // namespace
}  // namespace localisation_test
