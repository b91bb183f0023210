#pragma once
// What one language needs besides its strings: its font (with the English
// font as fallback), the plain and outlined text materials, the font sizes
// of the eight size classes and the picture of the language.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/enum_names.h"
#include "engine/render/texture.h"
#include "engine/text/font_chain.h"
#include "engine/text/font_package_format.h"

// Size classes of localised labels.
enum class FONT_SIZE : int32_t {
  SUPER_LARGE = 0,
  VERY_LARGE = 1,
  LARGE = 2,
  MEDIUM_LARGE = 3,
  MEDIUM = 4,
  MEDIUM_SMALL = 5,
  SMALL = 6,
  VERY_SMALL = 7,
};

struct LanguageInfo {
  // The language code ("EN", "JA", ...).
  std::string Name;
  // The language's font package under the package's data folder
  // ("Fonts/cjk.fontpack"), the font in it and its outlined material (both
  // looked up without regard to case).
  std::string bundlePath;
  std::string fontPath;
  std::string outlineMaterialPath;

  // Filled from the package: when the language data is read for the
  // languages that share the Latin package, when the language loads for
  // the five with a package of their own. Empty / nothing until then.
  engine::FontChain RegularFont;
  std::optional<engine::FontMaterial> RegularMaterial;
  std::optional<engine::FontMaterial> OutlineMaterial;

  // Font sizes (canvas units) of the size classes.
  int SuperLargeFontSize = 105;
  int VeryLargeFontSize = 85;
  int LargeFontSize = 70;
  int LargeMediumFontSize = 60;
  int MediumFontSize = 50;
  int MediumSmallFontSize = 45;
  int SmallFontSize = 40;
  int VerySmallFontSize = 35;

  // Shown by the settings screen and the language list; may be absent.
  std::shared_ptr<engine::Texture> languageSprite;

  // The size for a class; MediumFontSize for any value not listed.
  int GetSize(FONT_SIZE size) const;
};

template <>
struct engine::EnumNames<FONT_SIZE> {
  static constexpr std::pair<const char*, FONT_SIZE> values[] = {{"SUPER_LARGE", FONT_SIZE::SUPER_LARGE},
                                                                 {"VERY_LARGE", FONT_SIZE::VERY_LARGE},
                                                                 {"LARGE", FONT_SIZE::LARGE},
                                                                 {"MEDIUM_LARGE", FONT_SIZE::MEDIUM_LARGE},
                                                                 {"MEDIUM", FONT_SIZE::MEDIUM},
                                                                 {"MEDIUM_SMALL", FONT_SIZE::MEDIUM_SMALL},
                                                                 {"SMALL", FONT_SIZE::SMALL},
                                                                 {"VERY_SMALL", FONT_SIZE::VERY_SMALL}};
};
