#pragma once
// The shipped font packages, opened once for all tests, and helpers that
// read a layout back as text.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/text/font_chain.h"
#include "engine/text/font_package.h"
#include "engine/text/text_layout.h"

namespace text_test {

// build/content/Fonts/<name>.fontpack
std::string PackagePath(const std::string& name);
// A font of a shipped package; fails the test when it is missing.
std::shared_ptr<engine::Font> PackagedFont(const std::string& package, const std::string& font);
// DejaVu Sans Mono from the system, for layouts whose widths are easy to count.
std::shared_ptr<engine::Font> MonoFont();

// The code points of each line of `layout`, in text order (the glyphs'
// source characters; a glyph drawing several code points gives its first).
std::vector<std::u32string> LinesOf(const engine::TextLayout& layout, const std::u32string& text);

// Collects the engine's error lines while it lives.
class ErrorLog {
 public:
  ErrorLog();
  ~ErrorLog();
  const std::vector<std::string>& Lines() const { return lines_; }
  std::string Joined() const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace text_test
