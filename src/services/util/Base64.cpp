/*
 * Converts byte strings to and from padded base64 with OpenSSL's block functions. Decoding drops
 * whitespace, checks the shape of the text, then trims the bytes that padding stands for;
 * malformed text throws std::invalid_argument.
 */
#include "services/util/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Lumetta::Utils {

namespace {

// Groups of four alphabet characters; the last group may end in "=" or "==".
bool IsBase64(const std::string& text) {
  if (text.size() % 4 != 0) return false;
  // At most two trailing "=" are skipped, so "A===" fails on the one left over.
  const size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
  return std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding),
                     [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; });
}

}  // namespace

std::string EncodeBase64(const std::string& content) {
  // Four characters for each started group of three bytes: 4 bytes give 4 * (6 / 3) = 8. The zero
  // that EVP_EncodeBlock appends falls on the string's own terminator.
  std::string out(4 * ((content.size() + 2) / 3), '\0');
  const int n =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                      reinterpret_cast<const unsigned char*>(content.data()), static_cast<int>(content.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string DecodeBase64(const std::string& encodeStr) {
  std::string text;
  std::copy_if(encodeStr.begin(), encodeStr.end(), std::back_inserter(text),
               [](unsigned char c) { return !std::isspace(c); });
  if (!IsBase64(text)) throw std::invalid_argument("invalid base64 text");
  std::string out(text.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) throw std::invalid_argument("invalid base64 text");
  // EVP_DecodeBlock counts the padding as zero bytes.
  const size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
  // For "TQ==" n is 3 and the padding 2, which leaves the single byte "M".
  out.resize(static_cast<size_t>(n) - padding);
  return out;
}

}  // namespace Lumetta::Utils
