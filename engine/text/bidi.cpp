/*
 * Resolves text direction with FriBidi and puts runs into display order. AnalyseBidi gives each
 * code point a level; VisualRunOrder takes one level per run and works on those numbers alone.
 */
#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/text/bidi_internal.h"

namespace engine {

BidiParagraph AnalyseBidi(std::u32string_view text, FriBidiParType requested) {
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
  BidiParagraph paragraph;
  paragraph.types.resize(text.size());
  paragraph.levels.resize(text.size());
  // Settles the direction for empty text, where FRIBIDI_PAR_ON has no strong character to go by
  // and becomes left to right.
  paragraph.baseDirection = requested == FRIBIDI_PAR_RTL ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  if (text.empty()) return paragraph;
  // FriBidi reads this as the request and overwrites it with the resolved direction.
  paragraph.baseDirection = requested;
  fribidi_get_bidi_types(chars, length, paragraph.types.data());
  // Bracket pairs resolve as a unit (rule N0), so "(abc)" inside Arabic
  // keeps its parentheses facing the right way.
  std::vector<FriBidiBracketType> brackets(text.size());
  fribidi_get_bracket_types(chars, length, paragraph.types.data(), brackets.data());
  const FriBidiLevel maxLevel = fribidi_get_par_embedding_levels_ex(paragraph.types.data(), brackets.data(), length,
                                                                    &paragraph.baseDirection, paragraph.levels.data());
  // FriBidi fails only when it cannot allocate memory.
  assert(maxLevel > 0 && "FriBidi could not resolve the paragraph");
  (void)maxLevel;
  return paragraph;
}

}  // namespace engine

namespace engine {

// For levels {1, 2, 2}, the pass at level 2 gives 0, 2, 1 and the pass at level 1 reverses
// everything to 1, 2, 0.
std::vector<size_t> VisualRunOrder(const std::vector<FriBidiLevel>& runLevels) {
  std::vector<size_t> order(runLevels.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (runLevels.empty()) return order;
  // Without an odd level, lowestOdd stays at the type's maximum and purely left-to-right runs keep
  // their order.
  FriBidiLevel highest = 0, lowestOdd = std::numeric_limits<FriBidiLevel>::max();
  for (FriBidiLevel level : runLevels) {
    highest = std::max(highest, level);
    if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
  }
  for (FriBidiLevel level = highest; level >= lowestOdd && level > 0; --level) {
    for (size_t i = 0; i < order.size();) {
      if (runLevels[order[i]] < level) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < order.size() && runLevels[order[end]] >= level) ++end;
      std::reverse(order.begin() + i, order.begin() + end);
      i = end;
    }
  }
  return order;
}

}  // namespace engine
