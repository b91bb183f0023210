/*
 * Opens fonts from a file or from memory with FreeType and pairs each face with a HarfBuzz font.
 * Both loaders fill a Handles and pass it to Wrap, whose constructor call adds the HarfBuzz side
 * and the metrics; a failed load is logged and returns null. Handles owns the native objects for
 * as long as the Font lives.
 */
#include "engine/text/font.h"

#include <hb-ft.h>

#include <atomic>
#include <cassert>

#include "engine/core/log.h"
#include "engine/text/font_internal.h"

namespace engine {
namespace {

// One FreeType library shared by every live font and released with the last
// one, so no font can outlive the library its face was made from.
std::shared_ptr<FT_LibraryRec_> SharedFreeType() {
  // A weak pointer does not keep the library alive by itself. Once the last font is gone, lock()
  // fails and the next load initialises FreeType again.
  static std::weak_ptr<FT_LibraryRec_> shared;
  if (auto library = shared.lock()) return library;
  FT_Library raw = nullptr;
  if (FT_Init_FreeType(&raw) != 0) return nullptr;
  std::shared_ptr<FT_LibraryRec_> library(raw, FT_Done_FreeType);
  shared = library;
  return library;
}

// Ids start at 1 and are not reused, unlike the address of a destroyed font.
uint64_t NextFontId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace

struct Font::Handles {
  std::shared_ptr<FT_LibraryRec_> library;
  std::shared_ptr<const std::vector<uint8_t>> bytes;  // empty for file fonts
  FT_Face face = nullptr;
  hb_font_t* hbFont = nullptr;

  // The body runs before the members are destroyed, so the face is released while its library and
  // bytes still exist. The null checks cover a load that failed before either handle was made.
  ~Handles() {
    if (hbFont) hb_font_destroy(hbFont);
    if (face) FT_Done_Face(face);
  }
};

Font::Font(std::unique_ptr<Handles> handles, std::string name, std::string language)
    : handles_(std::move(handles)), name_(std::move(name)), language_(std::move(language)), id_(NextFontId()) {
  // The HarfBuzz face takes its own reference to the FreeType face, and the HarfBuzz font one to
  // the HarfBuzz face, so dropping the local reference below destroys nothing still in use.
  hb_face_t* hbFace = hb_ft_face_create_referenced(handles_->face);
  handles_->hbFont = hb_font_create(hbFace);
  hb_face_destroy(hbFace);
  const int upem = static_cast<int>(hb_face_get_upem(hb_font_get_face(handles_->hbFont)));
  // A scale equal to the units per em makes HarfBuzz report font units. With 1000 units, an
  // ascender of 800 is stored as 0.8 em.
  hb_font_set_scale(handles_->hbFont, upem, upem);

  hb_font_extents_t extents{};
  hb_font_get_h_extents(handles_->hbFont, &extents);
  const float perEm = 1.0f / static_cast<float>(upem);
  metrics_ = {extents.ascender * perEm, extents.descender * perEm, extents.line_gap * perEm};
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Wrap(std::unique_ptr<Handles> handles, std::string name, std::string language) {
  return std::shared_ptr<Font>(new Font(std::move(handles), std::move(name), std::move(language)));
}

std::shared_ptr<Font> Font::LoadFile(const std::string& path, int faceIndex, std::string language) {
  auto handles = std::make_unique<Handles>();
  handles->library = SharedFreeType();
  if (!handles->library || FT_New_Face(handles->library.get(), path.c_str(), faceIndex, &handles->face) != 0) {
    LogError("Font file " + path + " (face " + std::to_string(faceIndex) + ") cannot be read as a font");
    return nullptr;
  }
  return Wrap(std::move(handles), path, std::move(language));
}

std::shared_ptr<Font> Font::LoadMemory(std::shared_ptr<const std::vector<uint8_t>> data, int faceIndex,
                                       std::string name, std::string language) {
  assert(data && "LoadMemory needs font bytes");
  auto handles = std::make_unique<Handles>();
  handles->library = SharedFreeType();
  // FreeType reads the buffer in place without copying it, so the handles must share ownership of
  // the bytes.
  handles->bytes = std::move(data);
  if (!handles->library ||
      FT_New_Memory_Face(handles->library.get(), handles->bytes->data(), static_cast<FT_Long>(handles->bytes->size()),
                         faceIndex, &handles->face) != 0) {
    LogError("Font " + name + " (face " + std::to_string(faceIndex) + ") cannot be read as a font");
    return nullptr;
  }
  return Wrap(std::move(handles), std::move(name), std::move(language));
}

// FreeType returns 0, the missing glyph, when the face has no mapping for the code point.
uint32_t Font::GlyphIndex(char32_t codepoint) const { return FT_Get_Char_Index(handles_->face, codepoint); }

// Both handles are borrowed: they stay valid only while the font lives, and callers must not free
// them.
FT_Face FreeTypeFace(const Font& font) { return font.handles_->face; }
hb_font_t* HarfBuzzFont(const Font& font) { return font.handles_->hbFont; }

}  // namespace engine
