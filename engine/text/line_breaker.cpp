/*
 * Wraps a paragraph in two stages. The constructor gathers a break verdict, an advance and a
 * cluster flag for each code point; Break then walks the words between break opportunities and
 * fills lines greedily, with the open line's state in Filling. CutWord handles words too wide for
 * a whole line.
 */
#include "engine/text/line_breaker_internal.h"

#include <hb.h>
#include <linebreak.h>

#include <algorithm>

namespace engine {
namespace {

bool IsWhiteSpace(char32_t c) {
  return hb_unicode_general_category(hb_unicode_funcs_get_default(), c) == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR;
}

}  // namespace

LineBreaker::LineBreaker(const ShapedParagraph& paragraph, const std::string& language)
    : text_(paragraph.text),
      breaks_(paragraph.text.size()),
      advances_(paragraph.text.size()),
      clusterStart_(paragraph.text.size()) {
  // A static local, so the library's tables are set up once, before their first use.
  static const bool initialised = (init_linebreak(), true);
  (void)initialised;
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text_.data()), text_.size(),
                       language.empty() ? nullptr : language.c_str(), breaks_.data());
  for (const ShapedRun& run : paragraph.runs) {
    for (const ShapedGlyph& glyph : run.glyphs) {
      // Summed because several glyphs may share a cluster, such as a letter and its mark.
      advances_[glyph.cluster] += glyph.advance;
      clusterStart_[glyph.cluster] = true;
    }
  }
}

float LineBreaker::Width(LineRange range) const {
  float width = 0;
  for (size_t i = range.start; i < range.end; ++i) width += advances_[i];
  return width;
}

size_t LineBreaker::TrimEnd(size_t start, size_t end) const {
  while (end > start && IsWhiteSpace(text_[end - 1])) --end;
  return end;
}

// Where Break stands while it fills lines.
struct LineBreaker::Filling {
  std::vector<LineRange> lines;
  size_t lineStart = 0;
  float lineWidth = 0;  // of what the open line holds, trailing spaces included

  // Ends the open line at `visibleEnd` and opens the next one at `next`.
  void EndLine(size_t visibleEnd, size_t next) {
    lines.push_back({lineStart, visibleEnd});
    lineStart = next;
    lineWidth = 0;
  }
};

void LineBreaker::CutWord(Filling& filling, size_t start, size_t end, float maxWidth) const {
  float width = 0;
  for (size_t i = start; i < end; ++i) {
    // Cutting only at cluster starts keeps ligatures whole, and each line takes at least one
    // cluster even if that is too wide. Advances of 0.6, 0.6, 0.6 with a limit of 1 are cut before
    // the second and the third; the last piece stays open for Break.
    if (clusterStart_[i] && i > filling.lineStart && width + advances_[i] > maxWidth) {
      filling.EndLine(i, i);
      width = 0;
    }
    width += advances_[i];
  }
}

std::vector<LineRange> LineBreaker::Break(float maxWidth) const {
  Filling filling;
  size_t wordStart = 0;
  for (size_t i = 0; i < text_.size(); ++i) {
    const bool last = i + 1 == text_.size();
    if (breaks_[i] != LINEBREAK_MUSTBREAK && breaks_[i] != LINEBREAK_ALLOWBREAK && !last) continue;
    // The word [wordStart, wordEnd) ends with its spaces; only the part
    // before them has to fit, spaces may hang past the edge.
    const size_t wordEnd = i + 1;
    const size_t visibleEnd = TrimEnd(wordStart, wordEnd);
    const float visible = Width({wordStart, visibleEnd});
    if (wordStart > filling.lineStart && filling.lineWidth + visible > maxWidth) {
      filling.EndLine(TrimEnd(filling.lineStart, wordStart), wordStart);
    }
    if (wordStart == filling.lineStart && visible > maxWidth) {
      CutWord(filling, wordStart, visibleEnd, maxWidth);
    }
    // CutWord may have moved the line start into this word, so only the part after it counts.
    filling.lineWidth += Width({std::max(wordStart, filling.lineStart), wordEnd});
    // A mandatory break at the very end is left to the final EndLine, which would otherwise add an
    // empty line.
    if (breaks_[i] == LINEBREAK_MUSTBREAK && !last) {
      filling.EndLine(TrimEnd(filling.lineStart, wordEnd), wordEnd);
    }
    wordStart = wordEnd;
  }
  // Runs for empty text too, giving one empty range.
  filling.EndLine(TrimEnd(filling.lineStart, text_.size()), text_.size());
  return filling.lines;
}

}  // namespace engine
