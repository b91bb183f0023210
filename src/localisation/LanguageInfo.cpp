/*
 * Looks up a size class in the language's own font sizes; with the default sizes LARGE gives 70.
 */
#include "localisation/LanguageInfo.h"

int LanguageInfo::GetSize(FONT_SIZE size) const {
  switch (size) {
    case FONT_SIZE::SUPER_LARGE: return SuperLargeFontSize;
    case FONT_SIZE::VERY_LARGE: return VeryLargeFontSize;
    case FONT_SIZE::LARGE: return LargeFontSize;
    case FONT_SIZE::MEDIUM_LARGE: return LargeMediumFontSize;
    case FONT_SIZE::MEDIUM_SMALL: return MediumSmallFontSize;
    case FONT_SIZE::SMALL: return SmallFontSize;
    case FONT_SIZE::VERY_SMALL: return VerySmallFontSize;
    // MEDIUM shares the return below with values outside the enum, such as a cast 9.
    case FONT_SIZE::MEDIUM: break;
  }
  return MediumFontSize;
}
