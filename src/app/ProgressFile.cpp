/*
 * Converts between level hashes and the bytes of a progress file. ReadProgress reports a truncated
 * input in its result and still returns the complete entries before the cut, while WriteProgress
 * throws before producing any bytes. Both build on the two little-endian helpers, which makes the
 * layout independent of the host's byte order.
 */
#include "app/ProgressFile.h"

#include <algorithm>
#include <stdexcept>

namespace Lumetta {

namespace {

constexpr size_t kHeaderSize = 4;
constexpr size_t kEntrySize = 16;
static_assert(MAX_PROGRESS_FILE_BYTES == kHeaderSize + MAX_PROGRESS_ENTRIES * kEntrySize);

// Does no bounds check: callers make sure that at + size lies within the span.
uint64_t ReadLittleEndian(std::span<const uint8_t> bytes, size_t at, int size) {
  uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<size_t>(i)];
  return value;
}

void AppendLittleEndian(std::vector<uint8_t>& out, uint64_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

ProgressReadResult ReadProgress(std::span<const uint8_t> bytes) {
  ProgressReadResult result;
  if (bytes.size() < 2) {
    result.error = "the file ends before its version word";
    return result;
  }
  // Tested before the header size, so a two-byte file holding version 0 is a valid empty result.
  if (ReadLittleEndian(bytes, 0, 2) == 0) return result;
  if (bytes.size() < kHeaderSize) {
    result.error = "the file ends before its entry count";
    return result;
  }
  const size_t count = ReadLittleEndian(bytes, 2, 2);
  // Counts whole entries only: 40 bytes with a count of 3 give min(3, 36 / 16) = 2. Bytes beyond
  // the stated count are ignored.
  const size_t present = std::min(count, (bytes.size() - kHeaderSize) / kEntrySize);
  result.hashes.reserve(present);
  for (size_t i = 0; i < present; ++i) {
    const size_t at = kHeaderSize + i * kEntrySize;
    result.hashes.push_back(LevelHash{ReadLittleEndian(bytes, at, 8), ReadLittleEndian(bytes, at + 8, 8)});
  }
  if (present < count)
    result.error = "the file ends after " + std::to_string(present) + " of " + std::to_string(count) + " entries";
  return result;
}

std::vector<uint8_t> WriteProgress(const std::set<LevelHash>& hashes, uint16_t version) {
  if (hashes.size() > MAX_PROGRESS_ENTRIES)
    throw std::length_error(std::to_string(hashes.size()) + " finished levels, more than the " +
                            std::to_string(MAX_PROGRESS_ENTRIES) + " a progress file can count");
  std::vector<uint8_t> out;
  out.reserve(kHeaderSize + hashes.size() * kEntrySize);
  AppendLittleEndian(out, version, 2);
  AppendLittleEndian(out, static_cast<uint16_t>(hashes.size()), 2);
  for (const LevelHash& h : hashes) {
    AppendLittleEndian(out, h.low, 8);
    AppendLittleEndian(out, h.high, 8);
  }
  return out;
}

}  // namespace Lumetta
