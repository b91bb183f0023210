#pragma once
// How a block of text is laid out: size, spacing, alignment, wrapping,
// direction and language.
#include <string>

#include "engine/core/math.h"

namespace engine {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// Base direction of each paragraph.
enum class TextDirection {
  Auto,  // from the paragraph's first strong character (Unicode rule P2)
  LeftToRight,
  RightToLeft,
  // The text is already in display order (for example ShapeArabicForDisplay
  // output): no reordering, every line reads left to right as stored.
  Visual,
};

struct TextStyle {
  float fontSize = 32;    // pixels per em
  float lineSpacing = 1;  // multiple of the primary font's line height
  // Alignment is by screen side, also for right-to-left paragraphs.
  TextHAlign hAlign = TextHAlign::Left;
  TextVAlign vAlign = TextVAlign::Top;
  bool wordWrap = true;  // false: lines end only at line feeds
  // When the text does not fit the box, shrink the size in whole pixels
  // until it does, down to minFontSize.
  bool bestFit = false;
  float minFontSize = 10;  // pixels per em
  TextDirection direction = TextDirection::Auto;
  // BCP 47 tag ("ja", "zh-Hant", "ar"): picks regional glyph forms (CJK) and
  // language line-break rules. Empty: each font's own language.
  std::string language;
  Color color;  // of text given as one plain string; default white
};

}  // namespace engine
