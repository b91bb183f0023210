#pragma once
// An ordered list of fonts that together draw a text: the first is the
// primary font (its metrics set the line height), the others are fallbacks
// tried in order for characters the ones before them lack.
#include <memory>
#include <vector>

#include "engine/text/font.h"

namespace engine {

class FontChain {
 public:
  FontChain() = default;
  // Every font must be non-null.
  explicit FontChain(std::vector<std::shared_ptr<Font>> fonts);

  // Appends a fallback (non-null).
  void Add(std::shared_ptr<Font> font);
  bool IsEmpty() const { return fonts_.empty(); }
  const std::vector<std::shared_ptr<Font>>& Fonts() const { return fonts_; }
  // The first font. The chain must not be empty.
  const Font& Primary() const;

  // The font that draws `codepoint`: `preferred` when given and it has the
  // glyph, otherwise the first font of the chain that has it, otherwise the
  // primary font (which then shows its missing-glyph box).
  const Font& FontFor(char32_t codepoint, const Font* preferred = nullptr) const;

 private:
  std::vector<std::shared_ptr<Font>> fonts_;
};

}  // namespace engine
