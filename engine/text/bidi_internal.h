#pragma once
// The Unicode bidirectional algorithm (FriBidi) over one paragraph.
#include <fribidi.h>

#include <string_view>
#include <vector>

namespace engine {

struct BidiParagraph {
  std::vector<FriBidiCharType> types;              // bidi class of each code point
  std::vector<FriBidiLevel> levels;                // embedding level of each: odd = right to left
  FriBidiParType baseDirection = FRIBIDI_PAR_LTR;  // resolved: LTR or RTL
  bool IsRightToLeft() const { return baseDirection == FRIBIDI_PAR_RTL; }
};

// Resolves the levels of `text` (one paragraph, no line feeds) with the
// requested base direction: FRIBIDI_PAR_ON for "from the first strong
// character", FRIBIDI_PAR_LTR or FRIBIDI_PAR_RTL to force one.
BidiParagraph AnalyseBidi(std::u32string_view text, FriBidiParType requested);

}  // namespace engine

namespace engine {

// Display order of the runs of one line, given each run's level in logical
// order (Unicode rule L2: from the highest level down to the lowest odd one,
// reverse every stretch of runs at that level or higher). Returns indices
// into `runLevels`, leftmost first.
std::vector<size_t> VisualRunOrder(const std::vector<FriBidiLevel>& runLevels);

}  // namespace engine
