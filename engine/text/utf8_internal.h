#pragma once
// UTF-8 <-> UTF-32 for the text pipeline, which works on code points.
#include <string>
#include <string_view>

namespace engine {

// Code points of `utf8`; malformed sequences become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
// UTF-8 bytes of valid code points.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
