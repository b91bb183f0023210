/*
 * Cuts a paragraph into runs in one pass over its code points. Scripts are looked up first and the
 * neutral ones resolved from their neighbours; then the last run grows until the level, the
 * resolved script or the font changes.
 */
#include "engine/text/text_itemizer_internal.h"

#include <algorithm>

namespace engine {
namespace {

bool IsScriptNeutral(hb_script_t script) {
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Neutral code points take the script before them; those at the start take
// the first real script of the paragraph.
std::vector<hb_script_t> ResolvedScripts(std::u32string_view text, const std::vector<bool>& neutral,
                                         const std::vector<hb_script_t>& scripts) {
  std::vector<hb_script_t> resolved(scripts);
  hb_script_t last = HB_SCRIPT_COMMON;
  // text.size() stands for "no real script found": the second loop then does nothing and the whole
  // text stays HB_SCRIPT_COMMON.
  size_t firstReal = text.size();
  for (size_t i = 0; i < text.size(); ++i) {
    if (!neutral[i]) {
      last = scripts[i];
      firstReal = std::min(firstReal, i);
    }
    resolved[i] = last;
  }
  // With two digits before a Latin word, firstReal is 2, so entries 0 and 1 turn from COMMON into
  // Latin.
  for (size_t i = 0; i < firstReal && firstReal < text.size(); ++i) {
    resolved[i] = scripts[firstReal];
  }
  return resolved;
}

}  // namespace

std::vector<TextRun> ItemizeParagraph(std::u32string_view text, const std::vector<FriBidiLevel>& levels,
                                      const FontChain& fonts) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<hb_script_t> scripts(text.size());
  std::vector<bool> neutral(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    scripts[i] = hb_unicode_script(unicode, text[i]);
    neutral[i] = IsScriptNeutral(scripts[i]);
  }
  const std::vector<hb_script_t> resolved = ResolvedScripts(text, neutral, scripts);

  std::vector<TextRun> runs;
  const Font* previous = nullptr;
  for (size_t i = 0; i < text.size(); ++i) {
    // Neutrality comes from the unresolved script here, so only neutral code points offer the
    // previous font.
    const Font* font = &fonts.FontFor(text[i], neutral[i] ? previous : nullptr);
    previous = font;
    if (runs.empty() || runs.back().level != levels[i] || runs.back().script != resolved[i] ||
        runs.back().font != font) {
      // The new run starts empty; the assignment to end below serves new and growing runs alike.
      runs.push_back({i, i, levels[i], resolved[i], font});
    }
    runs.back().end = i + 1;
  }
  return runs;
}

}  // namespace engine
