#pragma once
// The identity of a level: the MD5 digest of its scene name as two
// little-endian 64-bit words, `low` from digest bytes 0..7 and `high` from
// bytes 8..15. Ordered by `high`, then `low` (both unsigned).
#include <compare>
#include <cstdint>
#include <memory>
#include <string>

namespace Lumetta {

struct LevelHash {
  uint64_t low = 0;
  uint64_t high = 0;

  // -1, 0 or 1: `high` decides, `low` breaks ties.
  int CompareTo(const LevelHash& other) const;
  std::strong_ordering operator<=>(const LevelHash& other) const {
    if (auto c = high <=> other.high; c != 0) return c;
    return low <=> other.low;
  }
  bool operator==(const LevelHash&) const = default;
};

// An MD5 hasher made once and reused for every level name.
class LevelHasher {
 public:
  LevelHasher();
  ~LevelHasher();
  LevelHasher(const LevelHasher&) = delete;
  LevelHasher& operator=(const LevelHasher&) = delete;

  // The hash of the name's bytes exactly as given (no trimming, no case change).
  LevelHash Hash(const std::string& levelName);

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};

}  // namespace Lumetta
