/*
 * Supplies fonts to the text tests, reads finished layouts back as strings and captures error
 * lines from the log. Opened packages and the system font sit in function-local statics, so later
 * calls reuse them.
 */
#include "test_fonts.h"

#include <gtest/gtest.h>

#include <map>

namespace text_test {

std::string PackagePath(const std::string& name) {
  return std::string(DG_BINARY_DIR) + "/content/Fonts/" + name + ".fontpack";
}

std::shared_ptr<engine::Font> PackagedFont(const std::string& package, const std::string& font) {
  static std::map<std::string, std::unique_ptr<engine::FontPackage>> open;
  // A slot that is still null is loaded again on the next call. A failed expectation does not stop
  // the test, so callers can receive null.
  auto& slot = open[package];
  if (!slot) slot = engine::FontPackage::Load(PackagePath(package));
  EXPECT_TRUE(slot) << "font package " << package << " is not built";
  auto result = slot ? slot->FindFont(font) : nullptr;
  EXPECT_TRUE(result) << font << " is not in " << package;
  return result;
}

std::shared_ptr<engine::Font> MonoFont() {
  static auto mono = engine::Font::LoadFile("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
  EXPECT_TRUE(mono);
  return mono;
}

std::vector<std::u32string> LinesOf(const engine::TextLayout& layout, const std::u32string& text) {
  // One bucket per line is made up front, so a line without glyphs still gives an empty string:
  // "aa\n\nbb" gives "aa", "", "bb".
  std::vector<std::vector<uint32_t>> indices(static_cast<size_t>(layout.lineCount));
  for (const auto& glyph : layout.glyphs) indices[static_cast<size_t>(glyph.line)].push_back(glyph.textIndex);
  std::vector<std::u32string> lines;
  for (auto& line : indices) {
    // Glyphs may come out of text order, as in right-to-left text, and several can share one
    // source character.
    std::sort(line.begin(), line.end());
    line.erase(std::unique(line.begin(), line.end()), line.end());
    std::u32string chars;
    for (uint32_t index : line) chars += text.at(index);
    lines.push_back(chars);
  }
  return lines;
}

ErrorLog::ErrorLog() {
  // The sink captures this, so the destructor clears it before lines_ is destroyed.
  engine::SetLogSink([this](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) lines_.push_back(line);
  });
}

ErrorLog::~ErrorLog() { engine::SetLogSink({}); }

std::string ErrorLog::Joined() const {
  std::string joined;
  for (const auto& line : lines_) joined += line + "\n";
  return joined;
}

}  // namespace text_test
