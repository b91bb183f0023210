#pragma once
// The available languages, in the order the language list shows them: a
// data asset of the package (content/Localizations/LanguageData.json),
// referenced from scenes as {"$asset": "Localizations/LanguageData.json"}:
//
//   {"infos": [{"Name": "EN", "bundlePath": "Fonts/latin.fontpack",
//               "fontPath": "NotoSans", "outlineMaterialPath": "NotoSans Outline",
//               "MediumFontSize": 50, ...}, ...]}
#include <memory>
#include <string>
#include <vector>

#include "engine/text/font_package.h"
#include "localisation/LanguageInfo.h"

struct LanguageData {
  std::vector<LanguageInfo> infos;

  // The entry whose Name is `language`; nullptr when there is none.
  LanguageInfo* FindLanguageInfo(const std::string& language);
  // The same, throwing std::out_of_range("Language XX has not supported
  // yet") when there is none.
  LanguageInfo& GetLanguageInfo(const std::string& language);
};

// True for the languages that open a font package of their own when they
// load ("JA", "ZH", "KO", "RU", "AR"); the others' fonts come with the data.
bool HasOwnFontPackage(const std::string& language);

// Takes the info's font (its fallback: `fallback`'s primary font, if any)
// and materials from an open package. The plain material is the font
// itself; a missing font or outline material leaves the field empty (the
// package logs which).
void FillFontsFromPackage(LanguageInfo& info, const engine::FontPackage& package, const engine::FontChain& fallback);

// Reads a language data file (a full path) and fills the fonts of the
// languages without a package of their own. nullptr, with errors naming the
// file and field logged, when the file is unreadable or has unknown fields.
std::shared_ptr<LanguageData> LoadLanguageData(const std::string& path);
