#pragma once
// The level progress file "game.bin", little-endian, no magic, no checksum:
//   offset 0  u16 version (written as 1; any non-zero value is read alike,
//                          0 means "no progress")
//   offset 2  u16 count   (entries; a set of more than 65,535 cannot be written)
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

// The most entries the 16-bit count can state, and the size of such a file:
// anything larger is not a progress file.
constexpr size_t MAX_PROGRESS_ENTRIES = 65535;
constexpr size_t MAX_PROGRESS_FILE_BYTES = 4 + MAX_PROGRESS_ENTRIES * 16;

ProgressReadResult ReadProgress(std::span<const uint8_t> bytes);

// The file for `hashes` with the version word `version`; throws
// std::length_error for more than MAX_PROGRESS_ENTRIES hashes, which the
// count could only state wrapped (dropping the rest on the next read).
std::vector<uint8_t> WriteProgress(const std::set<LevelHash>& hashes, uint16_t version);

}  // namespace Lumetta
