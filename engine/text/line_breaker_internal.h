#pragma once
// Word wrap of one shaped paragraph: Unicode line-break opportunities
// (libunibreak, UAX #14: after spaces, between CJK characters, never before
// closing punctuation) filled greedily.
#include <limits>
#include <string>
#include <vector>

#include "engine/text/text_shaper_internal.h"

namespace engine {

struct LineRange {
  size_t start = 0, end = 0;  // code points [start, end), trailing white space left out
};

class LineBreaker {
 public:
  // Keeps a reference to `paragraph`, which must outlive the breaker.
  LineBreaker(const ShapedParagraph& paragraph, const std::string& language);

  // Lines no wider than `maxWidth` ems where the text allows; a word wider
  // than that is cut between clusters. Infinity: one line. Never empty.
  std::vector<LineRange> Break(float maxWidth = std::numeric_limits<float>::infinity()) const;
  // Width of a range in ems.
  float Width(LineRange range) const;

 private:
  struct Filling;
  // Cuts the word [start, end), which fits no line, between clusters.
  void CutWord(Filling& filling, size_t start, size_t end, float maxWidth) const;
  size_t TrimEnd(size_t start, size_t end) const;

  const std::u32string& text_;
  std::vector<char> breaks_;     // libunibreak's verdict after each code point
  std::vector<float> advances_;  // each cluster's advance, on its first code point
  std::vector<bool> clusterStart_;
};

}  // namespace engine
