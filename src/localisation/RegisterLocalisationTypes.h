#pragma once
// Registers "Localization", the text components "AutoLoadLocalization",
// "AutoLoadLocalizationUGUI", "CalculatorQuestionLocalization", "AutoLoadFont"
// and "AutoLoadFontUGUI", the record "LanguageInfo" and the asset loader of
// language data files ({"$asset": "Localizations/LanguageData.json"}). Call
// once at start-up, after engine::RegisterUITypes.
void RegisterLocalisationTypes();
