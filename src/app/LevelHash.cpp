/*
 * Turns a level name into a pair of 64-bit words by running one digest pass through a reused
 * OpenSSL context and splitting the 16 result bytes.
 */
#include "app/LevelHash.h"

#include <openssl/evp.h>

#include <cassert>

namespace Lumetta {

int LevelHash::CompareTo(const LevelHash& other) const {
  const auto order = *this <=> other;
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

struct LevelHasher::Context {
  EVP_MD_CTX* md = EVP_MD_CTX_new();
  ~Context() { EVP_MD_CTX_free(md); }
};

LevelHasher::LevelHasher() : context_(std::make_unique<Context>()) {}
LevelHasher::~LevelHasher() = default;

static uint64_t ReadLittleEndian64(const unsigned char* bytes) {
  uint64_t value = 0;
  // Goes from the last byte down, so bytes[0] ends up lowest: 01 02 followed by zeros gives
  // 0x0201.
  for (int i = 7; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

LevelHash LevelHasher::Hash(const std::string& levelName) {
  unsigned char digest[16];
  unsigned int size = 0;
  // The calls stay outside the assert so they also run where NDEBUG removes it.
  [[maybe_unused]] const bool ok = EVP_DigestInit_ex(context_->md, EVP_md5(), nullptr) == 1 &&
                                   EVP_DigestUpdate(context_->md, levelName.data(), levelName.size()) == 1 &&
                                   EVP_DigestFinal_ex(context_->md, digest, &size) == 1;
  assert(ok && size == sizeof digest);
  return LevelHash{ReadLittleEndian64(digest), ReadLittleEndian64(digest + 8)};
}

}  // namespace Lumetta
