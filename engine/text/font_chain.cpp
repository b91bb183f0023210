/*
 * Resolves characters to fonts by a linear walk in insertion order, so the order of Add calls
 * decides which font wins when several hold the glyph.
 */
#include "engine/text/font_chain.h"

#include <cassert>

namespace engine {

FontChain::FontChain(std::vector<std::shared_ptr<Font>> fonts) {
  for (auto& font : fonts) Add(std::move(font));
}

void FontChain::Add(std::shared_ptr<Font> font) {
  assert(font && "a font chain holds loaded fonts only");
  fonts_.push_back(std::move(font));
}

const Font& FontChain::Primary() const {
  assert(!fonts_.empty() && "the font chain is empty");
  return *fonts_.front();
}

const Font& FontChain::FontFor(char32_t codepoint, const Font* preferred) const {
  if (preferred && preferred->HasGlyph(codepoint)) return *preferred;
  for (const auto& font : fonts_) {
    if (font->HasGlyph(codepoint)) return *font;
  }
  // Here even the primary lacks the glyph, and an empty chain asserts.
  return Primary();
}

}  // namespace engine
