#pragma once
// The level progress file "game.bin", little-endian, no magic, no checksum:
//   offset 0  u16 version (written as 1; any non-zero value is read alike,
//                          0 means "no progress")
//   offset 2  u16 count   (entries, the set's size truncated to 16 bits)
//   offset 4  count x { u64 low, u64 high } in ascending LevelHash order
// Pure conversions, so the reader can be tested and fuzzed on bytes alone.
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/LevelHash.h"

namespace Lumetta {

struct ProgressReadResult {
  // Entries read before the end or an error, in file order.
  std::vector<LevelHash> hashes;
  // Empty when the file was whole; otherwise what was wrong with it.
  std::string error;
};

ProgressReadResult ReadProgress(std::span<const uint8_t> bytes);

// The file for `hashes` with the version word `version`.
std::vector<uint8_t> WriteProgress(const std::set<LevelHash>& hashes, uint16_t version);

}  // namespace Lumetta
