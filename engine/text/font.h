#pragma once
// One face of a font file (.ttf, .otf, or a face of a .ttc collection),
// loaded with FreeType and ready for shaping and glyph rendering.
// Main thread only. Shared ownership: layouts, chains and packages hold
// std::shared_ptr<Font>; a font keeps its bytes alive for as long as it lives.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

// Vertical metrics in ems (multiply by the font size in pixels).
struct FontMetrics {
  float ascender = 0;   // baseline to the top of the line, positive
  float descender = 0;  // baseline to the bottom of the line, negative
  float lineGap = 0;    // extra space the font asks for between lines
  float LineHeight() const { return ascender - descender + lineGap; }
};

class Font {
 public:
  // Face `faceIndex` of the font file at `path` (Noto Sans CJK: 0 JP, 1 KR,
  // 2 SC, 3 TC). `language` is the BCP 47 tag whose regional glyph forms the
  // face stands for ("ja", "zh-Hans"; empty for none): shaping uses it when a
  // layout names no language of its own. nullptr, with an error naming the
  // file, when the file cannot be read as a font.
  static std::shared_ptr<Font> LoadFile(const std::string& path, int faceIndex = 0, std::string language = {});
  // The same from font file bytes in memory (a font package's contents); the
  // font shares ownership of `data`. `name` identifies it in messages.
  static std::shared_ptr<Font> LoadMemory(std::shared_ptr<const std::vector<uint8_t>> data, int faceIndex,
                                          std::string name, std::string language = {});
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Where the font came from (path or package entry), for messages.
  const std::string& Name() const { return name_; }
  const std::string& Language() const { return language_; }
  // Unique for the whole run, never reused: the glyph atlas's key.
  uint64_t Id() const { return id_; }
  // The font's glyph for a Unicode code point (its character map); 0 when
  // it has none.
  uint32_t GlyphIndex(char32_t codepoint) const;
  bool HasGlyph(char32_t codepoint) const { return GlyphIndex(codepoint) != 0; }
  const FontMetrics& Metrics() const { return metrics_; }

 private:
  struct Handles;
  Font(std::unique_ptr<Handles> handles, std::string name, std::string language);
  static std::shared_ptr<Font> Wrap(std::unique_ptr<Handles> handles, std::string name, std::string language);

  std::unique_ptr<Handles> handles_;
  std::string name_;
  std::string language_;
  uint64_t id_;
  FontMetrics metrics_;

  friend FT_FaceRec_* FreeTypeFace(const Font& font);
  friend hb_font_t* HarfBuzzFont(const Font& font);
};

}  // namespace engine
