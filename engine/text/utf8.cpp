#include <fribidi.h>
#include <hb.h>

#include "engine/text/utf8_internal.h"

namespace engine {

// HarfBuzz's buffer loader validates UTF-8 (FriBidi's converter trusts its
// input and may read past a truncated sequence), so decoding goes through an
// unshaped buffer, whose entries are still code points.
std::u32string DecodeUtf8(std::string_view utf8) {
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  std::u32string text(count, U'\0');
  for (unsigned i = 0; i < count; ++i) text[i] = infos[i].codepoint;
  hb_buffer_destroy(buffer);
  return text;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string utf8(text.size() * 4 + 1, '\0');
  const FriBidiStrIndex length =
      fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, reinterpret_cast<const FriBidiChar*>(text.data()),
                                 static_cast<FriBidiStrIndex>(text.size()), utf8.data());
  utf8.resize(static_cast<size_t>(length));
  return utf8;
}

}  // namespace engine
