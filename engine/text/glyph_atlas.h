#pragma once
// Glyph bitmaps of every (font, glyph, size) a layout has asked for, packed
// into pages of 8-bit coverage in CPU memory. A renderer uploads each page
// as a one-channel texture and uploads it again when its version changes.
// Each glyph is rendered once; pages never move or resize, so the texture
// coordinates handed out stay valid for the atlas's whole life.
// Main thread only.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace engine {

struct AtlasPage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // width * height coverage bytes, top row first; 0 = empty
  uint64_t version = 0;         // changes whenever pixels change
};

struct AtlasGlyph {
  int page = -1;              // -1: nothing to draw (a blank glyph, or it failed)
  Rect uv;                    // on the page, in [0, 1], y down
  int left = 0, top = 0;      // bitmap corner from the pen position: right, up (pixels)
  int width = 0, height = 0;  // bitmap size in pixels
};

class GlyphAtlas {
 public:
  // Pages are `pageSize` x `pageSize` pixels; when one is full the next opens.
  explicit GlyphAtlas(int pageSize = 1024);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The glyph `glyphId` of `font` at `pixelSize` pixels per em, rendered and
  // packed on first request. The reference stays valid as long as the atlas.
  const AtlasGlyph& Glyph(const Font& font, uint32_t glyphId, float pixelSize);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  const AtlasPage& Page(int index) const;
  // Changes whenever any page changes or a page is added.
  uint64_t Version() const { return version_; }

 private:
  struct Key {
    uint64_t fontId;
    uint32_t glyphId;
    int32_t size;  // 1/64 pixel
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Packer;

  AtlasGlyph Render(const Font& font, uint32_t glyphId, int32_t size);
  // Finds room for a width x height rectangle; false when it exceeds a page.
  bool Place(int width, int height, int& page, int& x, int& y);

  int pageSize_;
  std::vector<std::unique_ptr<Packer>> pages_;
  std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
  uint64_t version_ = 0;
};

}  // namespace engine
