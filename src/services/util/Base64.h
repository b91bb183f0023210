#pragma once
// Base64 (RFC 4648, with padding) to text and back.
#include <string>

namespace Lumetta::Utils {

// The bytes of `content` (UTF-8 text) as base64.
std::string EncodeBase64(const std::string& content);
// The text whose base64 is `encodeStr`; blanks are ignored. Throws
// std::invalid_argument when the text is not base64.
std::string DecodeBase64(const std::string& encodeStr);

}  // namespace Lumetta::Utils
