#pragma once
// The library handles behind a Font, for the shaper and the glyph atlas.
// Both stay owned by the font.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "engine/text/font.h"

namespace engine {

// The FreeType face; its pixel size is set by whoever renders from it.
FT_Face FreeTypeFace(const Font& font);
// The HarfBuzz font over the same face, scaled to the face's units per em
// and unhinted, so shaped advances are resolution independent.
hb_font_t* HarfBuzzFont(const Font& font);

}  // namespace engine
