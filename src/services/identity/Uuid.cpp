/*
 * Builds UUID texts from 16 bytes, either random or an MD5 digest; both kinds pass through
 * WithVersion, which overwrites six bits, and then ToText.
 */
#include "services/identity/Uuid.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cassert>
#include <cstdint>

namespace Lumetta::SDK {

namespace {

using UuidBytes = std::array<uint8_t, 16>;

// Byte 6 carries the version in its high nibble, byte 8 the variant bits.
UuidBytes WithVersion(UuidBytes bytes, uint8_t version) {
  // Keeps the low nibble: 0xAB with version 4 becomes 0x4B.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | (version << 4));
  // Forces the top two bits to 10, so 0xFF becomes 0xBF and the digit after the third hyphen is 8,
  // 9, a or b.
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  return bytes;
}

std::string ToText(const UuidBytes& bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Bytes 4, 6, 8 and 10 start new groups, which gives 4, 2, 2, 2 and 6 bytes.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0F];
  }
  return text;
}

}  // namespace

std::string NewRandomUuid() {
  UuidBytes bytes{};
  const bool filled = RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1;
  assert(filled && "the system's random source failed");
  (void)filled;
  return ToText(WithVersion(bytes, 4));
}

std::string NameBasedUuid(const std::string& name) {
  UuidBytes digest{};
  unsigned int length = 0;
  // An MD5 digest is 16 bytes long and fills the array exactly.
  EVP_Digest(name.data(), name.size(), digest.data(), &length, EVP_md5(), nullptr);
  return ToText(WithVersion(digest, 3));
}

}  // namespace Lumetta::SDK
