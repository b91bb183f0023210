#include "engine/text/arabic_shaping.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "engine/text/bidi_internal.h"
#include "engine/text/utf8_internal.h"

namespace engine {
namespace {

// FriBidi's joining, shaping and reordering of one line (no line feed).
std::u32string ShapeLine(std::u32string line) {
  BidiParagraph bidi = AnalyseBidi(line, FRIBIDI_PAR_RTL);
  const auto length = static_cast<FriBidiStrIndex>(line.size());
  auto* chars = reinterpret_cast<FriBidiChar*>(line.data());
  std::vector<FriBidiArabicProp> joining(line.size());
  fribidi_get_joining_types(chars, length, joining.data());
  fribidi_join_arabic(bidi.types.data(), length, bidi.levels.data(), joining.data());
  fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, bidi.levels.data(), length, joining.data(), chars);
  const FriBidiLevel ok = fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, bidi.types.data(), length, 0, bidi.baseDirection,
                                               bidi.levels.data(), chars, nullptr);
  (void)ok;  // fails only when out of memory, leaving the logical order
  // A lam-alef ligature takes the lam's place and leaves a filler where the
  // alef was.
  std::erase(line, static_cast<char32_t>(FRIBIDI_CHAR_FILL));
  return line;
}

}  // namespace

std::string ShapeArabicForDisplay(std::string_view utf8) {
  const std::u32string text = DecodeUtf8(utf8);
  std::u32string shaped;
  size_t start = 0;
  while (true) {
    const size_t feed = std::min(text.find(U'\n', start), text.size());
    shaped += ShapeLine(text.substr(start, feed - start));
    if (feed == text.size()) break;
    shaped += U'\n';
    start = feed + 1;
  }
  return EncodeUtf8(shaped);
}

}  // namespace engine
