/*
 * Renders glyphs on demand and caches them by font id, glyph id and size. Glyph looks in the map
 * first; on a miss Render has FreeType draw the bitmap, Place reserves room on the last page or a
 * new one, and the pixels are copied in. The page's own version and the atlas-wide one rise with
 * each copy, so a renderer can tell what to upload.
 */
#include "engine/text/glyph_atlas.h"

#include <stb/stb_rect_pack.h>

#include <cassert>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/text/font_internal.h"

namespace engine {
namespace {

// Empty pixels around each bitmap, so that filtering at a glyph's edge never
// reads its neighbour.
constexpr int kPadding = 1;

}  // namespace

// One page and the skyline packer that fills it (stb_rect_pack keeps its
// state between calls, so glyphs can be added one by one).
struct GlyphAtlas::Packer {
  AtlasPage image;
  stbrp_context context{};
  // The context keeps pointers into these nodes and into itself, so a Packer must not move once
  // built; pages_ therefore holds it by unique_ptr.
  std::vector<stbrp_node> nodes;

  explicit Packer(int size) : nodes(static_cast<size_t>(size)) {
    image.width = image.height = size;
    image.pixels.assign(static_cast<size_t>(size) * static_cast<size_t>(size), 0);
    stbrp_init_target(&context, size, size, nodes.data(), size);
  }
};

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  size_t hash = std::hash<uint64_t>()(key.fontId);
  hash = hash * 1000003u ^ key.glyphId;
  return hash * 1000003u ^ static_cast<uint32_t>(key.size);
}

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(pageSize) {
  assert(pageSize > 2 * kPadding && "atlas pages must hold at least one pixel");
}

GlyphAtlas::~GlyphAtlas() = default;

const AtlasPage& GlyphAtlas::Page(int index) const {
  assert(index >= 0 && index < PageCount() && "no such atlas page");
  return pages_[static_cast<size_t>(index)]->image;
}

const AtlasGlyph& GlyphAtlas::Glyph(const Font& font, uint32_t glyphId, float pixelSize) {
  assert(pixelSize > 0 && "glyphs need a positive size");
  // Rounds to 1/64 pixel: 16.3 becomes 1043, and sizes that round alike share one entry.
  const Key key{font.Id(), glyphId, static_cast<int32_t>(std::lround(pixelSize * 64))};
  auto found = glyphs_.find(key);
  if (found == glyphs_.end()) {
    // A failed glyph is stored as well, so its error is logged once and not on each request.
    found = glyphs_.emplace(key, Render(font, glyphId, key.size)).first;
  }
  return found->second;
}

AtlasGlyph GlyphAtlas::Render(const Font& font, uint32_t glyphId, int32_t size) {
  // The face keeps the size last set on it, so the size is set for each render. At 72 dpi a point
  // equals a pixel, which lets the 1/64 pixel size pass unconverted.
  FT_Face face = FreeTypeFace(font);
  // Light hinting snaps only vertically, so bitmaps keep the unhinted
  // advances the shaper measured.
  if (FT_Set_Char_Size(face, 0, size, 72, 72) != 0 ||
      FT_Load_Glyph(face, glyphId, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
    LogError("Glyph " + std::to_string(glyphId) + " of font " + font.Name() + " cannot be rendered");
    return {};
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  AtlasGlyph glyph;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  // Blank glyphs such as a space keep page -1 and take no room.
  if (glyph.width == 0 || glyph.height == 0) return glyph;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
    LogError("Glyph " + std::to_string(glyphId) + " of font " + font.Name() + " is not a coverage bitmap");
    return {};
  }
  int x = 0, y = 0;
  // Padding counts on both sides: a 10 x 12 bitmap reserves 12 x 14.
  if (!Place(glyph.width + 2 * kPadding, glyph.height + 2 * kPadding, glyph.page, x, y)) {
    LogError("Glyph " + std::to_string(glyphId) + " of font " + font.Name() + " at " + std::to_string(size / 64) +
             " px is larger than an atlas page");
    return {};
  }
  AtlasPage& page = pages_[static_cast<size_t>(glyph.page)]->image;
  x += kPadding;
  y += kPadding;
  // Copied row by row, as the pitch of FreeType's rows can differ from the glyph's width.
  for (int row = 0; row < glyph.height; ++row) {
    std::memcpy(&page.pixels[static_cast<size_t>((y + row) * page.width + x)], bitmap.buffer + row * bitmap.pitch,
                static_cast<size_t>(glyph.width));
  }
  ++page.version;
  ++version_;
  const float scale = 1.0f / static_cast<float>(pageSize_);
  glyph.uv = {x * scale, y * scale, glyph.width * scale, glyph.height * scale};
  return glyph;
}

bool GlyphAtlas::Place(int width, int height, int& page, int& x, int& y) {
  if (width > pageSize_ || height > pageSize_) return false;
  stbrp_rect rect{};
  rect.w = width;
  rect.h = height;
  // Only the newest page is tried; earlier ones are not revisited. A fresh page has room because
  // the size was checked above.
  if (pages_.empty() || !stbrp_pack_rects(&pages_.back()->context, &rect, 1)) {
    pages_.push_back(std::make_unique<Packer>(pageSize_));
    ++version_;
    stbrp_pack_rects(&pages_.back()->context, &rect, 1);
  }
  page = PageCount() - 1;
  x = rect.x;
  y = rect.y;
  return true;
}

}  // namespace engine
