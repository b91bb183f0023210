/*
 * Turns one paragraph into glyphs measured in ems: bidi levels come first, then the runs built
 * from them, then one HarfBuzz call for each run. A single buffer is reused by all the runs and
 * destroyed at the end.
 */
#include "engine/text/text_shaper_internal.h"

#include <hb.h>

#include "engine/text/bidi_internal.h"
#include "engine/text/font_internal.h"
#include "engine/text/text_itemizer_internal.h"

namespace engine {
namespace {

BidiParagraph ResolveLevels(std::u32string_view text, TextDirection direction) {
  switch (direction) {
    case TextDirection::Auto: return AnalyseBidi(text, FRIBIDI_PAR_ON);
    case TextDirection::LeftToRight: return AnalyseBidi(text, FRIBIDI_PAR_LTR);
    case TextDirection::RightToLeft: return AnalyseBidi(text, FRIBIDI_PAR_RTL);
    case TextDirection::Visual: break;
  }
  BidiParagraph visual;
  // Level 0 is left to right for every code point, so nothing is reordered later.
  visual.levels.assign(text.size(), 0);
  return visual;
}

// An explicit language wins over the font's own; with neither, HarfBuzz shapes without a language.
hb_language_t RunLanguage(const std::string& language, const Font& font) {
  const std::string& tag = language.empty() ? font.Language() : language;
  return tag.empty() ? HB_LANGUAGE_INVALID : hb_language_from_string(tag.c_str(), -1);
}

std::vector<ShapedGlyph> ShapeRun(hb_buffer_t* buffer, std::u32string_view text, const TextRun& run,
                                  const std::string& language) {
  // Clearing also resets direction, script and language, so they must be set again for each run.
  hb_buffer_clear_contents(buffer);
  // The whole paragraph goes in as context so that joining and contextual
  // forms see the letters on both sides of the run.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned>(run.start), static_cast<int>(run.end - run.start));
  // For right to left, HarfBuzz returns the glyphs in display order, so the layout can walk them
  // left to right.
  hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, run.script);
  hb_buffer_set_language(buffer, RunLanguage(language, *run.font));
  hb_font_t* font = HarfBuzzFont(*run.font);
  hb_shape(font, buffer, nullptr, 0);

  // After shaping, codepoint holds a glyph index instead of a character. Clusters count from the
  // start of the text passed in, so they are paragraph indexes even for a run in the middle.
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  // In a font of 2048 units per em, an advance of 1024 becomes 0.5 em.
  const float perEm = 1.0f / static_cast<float>(hb_face_get_upem(hb_font_get_face(font)));
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs[i] = {run.font,
                 infos[i].codepoint,
                 infos[i].cluster,
                 positions[i].x_advance * perEm,
                 positions[i].x_offset * perEm,
                 positions[i].y_offset * perEm};
  }
  return glyphs;
}

}  // namespace

ShapedParagraph ShapeParagraph(std::u32string text, const FontChain& fonts, TextDirection direction,
                               const std::string& language) {
  const BidiParagraph bidi = ResolveLevels(text, direction);
  ShapedParagraph paragraph;
  paragraph.rightToLeft = bidi.IsRightToLeft();
  hb_buffer_t* buffer = hb_buffer_create();
  for (const TextRun& run : ItemizeParagraph(text, bidi.levels, fonts)) {
    paragraph.runs.push_back({run.start, run.end, run.level, ShapeRun(buffer, text, run, language)});
  }
  hb_buffer_destroy(buffer);
  // Moved only now, because the loop above still reads the text for each run.
  paragraph.text = std::move(text);
  return paragraph;
}

}  // namespace engine
