/*
 * Joins the spans into one text, shapes it paragraph by paragraph, breaks it into lines and places
 * the glyphs. Shaping happens once, in ems, so best fit repeats only the line breaking for each
 * trial size. BlockLayout keeps the size and lines of its latest BreakAt, and Place reads them, so
 * BreakAt has to run first.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/text/bidi_internal.h"
#include "engine/text/line_breaker_internal.h"
#include "engine/text/text_shaper_internal.h"
#include "engine/text/utf8_internal.h"

namespace engine {
namespace {

// The spans joined into one text, with the colour of every stretch.
struct SourceText {
  std::u32string text;
  std::vector<size_t> spanStarts;  // code point where each span begins
  std::vector<Color> colors;

  // The owner is the span before the first one that starts after index. With starts 0, 3, 3, index
  // 3 gives the third colour, so the empty second span colours nothing.
  Color ColorAt(size_t index) const {
    const auto next = std::upper_bound(spanStarts.begin(), spanStarts.end(), index);
    return colors[static_cast<size_t>(next - spanStarts.begin()) - 1];
  }
};

SourceText JoinSpans(std::span<const TextSpan> spans) {
  SourceText source;
  for (const TextSpan& span : spans) {
    // Taken before the text is appended, and counted in decoded code points rather than bytes, to
    // match the glyphs' text indexes.
    source.spanStarts.push_back(source.text.size());
    source.colors.push_back(span.color);
    source.text += DecodeUtf8(span.text);
  }
  // Labels have no tab stops, and fonts no glyph for a tab.
  std::replace(source.text.begin(), source.text.end(), U'\t', U' ');
  return source;
}

struct Paragraph {
  // Dropped carriage returns and line feeds still count here, so offset plus cluster is an index
  // into the joined text.
  size_t offset = 0;  // of its first code point in the whole text
  ShapedParagraph shaped;
};

// Paragraphs end at line feeds; a carriage return before one is dropped.
std::vector<Paragraph> ShapeParagraphs(std::u32string_view text, const FontChain& fonts, const TextStyle& style) {
  std::vector<Paragraph> paragraphs;
  size_t start = 0;
  while (true) {
    // Without another feed, find returns npos and min turns it into the end of the text, which
    // also ends the loop.
    const size_t feed = std::min(text.find(U'\n', start), text.size());
    size_t end = feed;
    // The test against start keeps an empty paragraph from looking at the character before it.
    if (end > start && text[end - 1] == U'\r') --end;
    paragraphs.push_back({start, ShapeParagraph(std::u32string(text.substr(start, end - start)), fonts, style.direction,
                                                style.language)});
    // Checked after the push, so empty text still gives one empty paragraph and a text ending in a
    // feed gives an empty last one.
    if (feed == text.size()) return paragraphs;
    start = feed + 1;
  }
}

struct Line {
  size_t paragraph = 0;
  LineRange range;
  float width = 0;  // ems
};

// Keeps references to the paragraphs and the style, which must outlive it; the metrics and the box
// are copies.
class BlockLayout {
 public:
  BlockLayout(const std::vector<Paragraph>& paragraphs, const FontChain& fonts, const TextStyle& style, const Rect& box)
      : paragraphs_(paragraphs), metrics_(fonts.Primary().Metrics()), style_(style), box_(box) {
    breakers_.reserve(paragraphs.size());
    for (const Paragraph& paragraph : paragraphs) {
      breakers_.emplace_back(paragraph.shaped, style.language);
    }
  }

  // Breaks the lines at `size` pixels per em; true when they fit the box.
  bool BreakAt(float size) {
    // Set before the fit test, because Width and Height multiply by it.
    size_ = size;
    // Shaped widths are in ems, so the limit is too: a 200 pixel box at 20 pixels per em allows 10
    // ems.
    const float maxWidth = style_.wordWrap ? box_.width / size : std::numeric_limits<float>::infinity();
    lines_.clear();
    for (size_t p = 0; p < paragraphs_.size(); ++p) {
      for (LineRange range : breakers_[p].Break(maxWidth)) {
        lines_.push_back({p, range, breakers_[p].Width(range)});
      }
    }
    return Width() <= box_.width + kTolerance && Height() <= box_.height + kTolerance;
  }

  TextLayout Place(const SourceText& source, bool fits) const {
    TextLayout layout;
    layout.fontSize = size_;
    layout.lineCount = static_cast<int>(lines_.size());
    layout.fits = fits;
    // The slack is negative when the block is taller than the box: bottom alignment then overflows
    // at the top, and middle alignment equally at both ends.
    const float top =
        box_.y + Slack(box_.height - Height(), style_.vAlign == TextVAlign::Top, style_.vAlign == TextVAlign::Middle);
    // Starting from opposite infinities lets the first line set both edges.
    float left = std::numeric_limits<float>::infinity();
    float right = -left;
    for (size_t k = 0; k < lines_.size(); ++k) {
      const float width = lines_[k].width * size_;
      const float x =
          box_.x + Slack(box_.width - width, style_.hAlign == TextHAlign::Left, style_.hAlign == TextHAlign::Center);
      // With ascender 0.8, line advance 1.2 and size 10, the second line's baseline (k = 1) lies
      // 20 pixels below top.
      const float baseline = top + (metrics_.ascender + k * LineAdvance()) * size_;
      PlaceLine(lines_[k], static_cast<int>(k), {x, baseline}, source, layout);
      left = std::min(left, x);
      right = std::max(right, x + width);
    }
    layout.bounds = {left, top, right - left, Height()};
    return layout;
  }

 private:
  // Rounding slack when comparing widths in pixels.
  static constexpr float kTolerance = 1e-3f;

  // Offset of the text within free `space` for start, centre or end alignment.
  static float Slack(float space, bool start, bool centre) { return start ? 0 : centre ? space / 2 : space; }
  float LineAdvance() const { return metrics_.LineHeight() * style_.lineSpacing; }
  float Width() const {
    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    return widest * size_;
  }
  // The descender is subtracted because it is negative below the baseline. Two lines with ascender
  // 0.8, descender -0.2 and advance 1.2 take 2.2 ems, 22 pixels at size 10.
  float Height() const {
    const float lines = static_cast<float>(lines_.size());
    return ((lines - 1) * LineAdvance() + metrics_.ascender - metrics_.descender) * size_;
  }

  // The pen is a copy that moves right glyph by glyph, also in right-to-left runs, whose glyphs
  // are already in display order.
  void PlaceLine(const Line& line, int index, Vec2 pen, const SourceText& source, TextLayout& layout) const {
    const Paragraph& paragraph = paragraphs_[line.paragraph];
    std::vector<const ShapedRun*> runs;
    std::vector<FriBidiLevel> levels;
    for (const ShapedRun& run : paragraph.shaped.runs) {
      // Both ranges are half open, so a run that only touches the line is left out. A run that
      // crosses a line break is picked for both lines, and the cluster test below splits its
      // glyphs between them.
      if (run.start < line.range.end && run.end > line.range.start) {
        runs.push_back(&run);
        levels.push_back(run.level);
      }
    }
    // Reordering works on this line's runs alone, since display order depends on where the lines
    // break. The results index `runs`, not the paragraph's runs.
    for (size_t r : VisualRunOrder(levels)) {
      for (const ShapedGlyph& glyph : runs[r]->glyphs) {
        if (glyph.cluster < line.range.start || glyph.cluster >= line.range.end) continue;
        const size_t textIndex = paragraph.offset + glyph.cluster;
        // Shaped y offsets point up while screen y runs down, hence the subtraction.
        layout.glyphs.push_back({glyph.font,
                                 glyph.glyphId,
                                 static_cast<uint32_t>(textIndex),
                                 {pen.x + glyph.xOffset * size_, pen.y - glyph.yOffset * size_},
                                 source.ColorAt(textIndex),
                                 index});
        layout.missingGlyphs += glyph.glyphId == 0;
        pen.x += glyph.advance * size_;
      }
    }
  }

  const std::vector<Paragraph>& paragraphs_;
  // One for each paragraph, at the same index as in paragraphs_.
  std::vector<LineBreaker> breakers_;
  FontMetrics metrics_;
  const TextStyle& style_;
  Rect box_;
  float size_ = 0;
  std::vector<Line> lines_;
};

}  // namespace

TextLayout LayoutText(std::span<const TextSpan> spans, const FontChain& fonts, const TextStyle& style,
                      const Rect& box) {
  assert(!fonts.IsEmpty() && "text needs at least one font");
  assert(style.fontSize > 0 && style.minFontSize > 0 && "font sizes must be positive");
  const SourceText source = JoinSpans(spans);
  const std::vector<Paragraph> paragraphs = ShapeParagraphs(source.text, fonts, style);
  BlockLayout block(paragraphs, fonts, style, box);
  float size = style.fontSize;
  bool fits = block.BreakAt(size);
  // ceil(size) - 1 is the next whole size below: 32 goes to 31, and so does 31.5. The clamp makes
  // minFontSize the last trial, even when it is not whole.
  while (style.bestFit && !fits && size > style.minFontSize) {
    size = std::max(style.minFontSize, std::ceil(size) - 1);
    fits = block.BreakAt(size);
  }
  // If even the last size does not fit, its lines are still placed and overflow the box, with fits
  // false.
  return block.Place(source, fits);
}

TextLayout LayoutText(std::string_view text, const FontChain& fonts, const TextStyle& style, const Rect& box) {
  // The span owns a copy of the text for the length of the call; the returned layout keeps no
  // reference to it.
  const TextSpan span{std::string(text), style.color};
  return LayoutText(std::span<const TextSpan>(&span, 1), fonts, style, box);
}

}  // namespace engine
