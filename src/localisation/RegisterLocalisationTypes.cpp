/*
 * Describes the localisation types to the engine's type registry under the names and field keys
 * that data uses. Language data gets an asset loader, LanguageInfo is registered as a struct, and
 * the rest are components. The strings are part of the data format: renaming one here means
 * changing the scenes and data files that use it.
 */
#include "localisation/RegisterLocalisationTypes.h"

#include "engine/core/type_registry.h"
#include "localisation/AutoLoadFont.h"
#include "localisation/AutoLoadLocalization.h"
#include "localisation/Localization.h"
#include "services/util/PackagedData.h"

void RegisterLocalisationTypes() {
  // The asset path is relative to the package and is resolved first. A path that cannot be
  // resolved gives nullptr, the same result as a file LoadLanguageData rejects.
  engine::RegisterAssetLoader<LanguageData>([](const std::string& path) -> std::shared_ptr<LanguageData> {
    const auto file = Lumetta::Utils::PackagedPath(path);
    return file ? LoadLanguageData(file->string()) : nullptr;
  });
  // RegularFont, RegularMaterial and OutlineMaterial are left out on purpose: FillFontsFromPackage
  // sets them from fontPath and outlineMaterialPath, so they are not data fields.
  engine::RegisterStruct<LanguageInfo>("LanguageInfo")
      .Field("Name", &LanguageInfo::Name)
      .Field("bundlePath", &LanguageInfo::bundlePath)
      .Field("fontPath", &LanguageInfo::fontPath)
      .Field("outlineMaterialPath", &LanguageInfo::outlineMaterialPath)
      .Field("SuperLargeFontSize", &LanguageInfo::SuperLargeFontSize)
      .Field("VeryLargeFontSize", &LanguageInfo::VeryLargeFontSize)
      .Field("LargeFontSize", &LanguageInfo::LargeFontSize)
      .Field("LargeMediumFontSize", &LanguageInfo::LargeMediumFontSize)
      .Field("MediumFontSize", &LanguageInfo::MediumFontSize)
      .Field("MediumSmallFontSize", &LanguageInfo::MediumSmallFontSize)
      .Field("SmallFontSize", &LanguageInfo::SmallFontSize)
      .Field("VerySmallFontSize", &LanguageInfo::VerySmallFontSize)
      .Field("languageSprite", &LanguageInfo::languageSprite);
  engine::RegisterComponent<Localization>("Localization").Field("languageData", &Localization::languageData);

  engine::RegisterComponent<AutoLoadLocalization>("AutoLoadLocalization")
      .Field("String_ID", &AutoLoadLocalization::String_ID)
      .Field("UpdateText", &AutoLoadLocalization::UpdateText);
  // Just the added field is listed; String_ID and UpdateText belong to the base type named here.
  engine::RegisterComponent<AutoLoadLocalizationUGUI>("AutoLoadLocalizationUGUI")
      .Base<AutoLoadLocalization>()
      .Field("isUpperCase", &AutoLoadLocalizationUGUI::isUpperCase);
  engine::RegisterComponent<CalculatorQuestionLocalization>("CalculatorQuestionLocalization")
      .Base<AutoLoadLocalization>()
      .Field("result", &CalculatorQuestionLocalization::result)
      .Field("steps", &CalculatorQuestionLocalization::steps);
  engine::RegisterComponent<AutoLoadFont>("AutoLoadFont")
      .Field("UpdateText", &AutoLoadFont::UpdateText)
      .Field("IsOutlineText", &AutoLoadFont::IsOutlineText);
  engine::RegisterComponent<AutoLoadFontUGUI>("AutoLoadFontUGUI")
      .Base<AutoLoadFont>()
      .Field("fontSize", &AutoLoadFontUGUI::fontSize)
      .Field("ShouldUpdateFontSize", &AutoLoadFontUGUI::ShouldUpdateFontSize);
}
