// libFuzzer target for the "game.bin" reader. Besides the sanitizers'
// checks it asserts the reader's promises: never more entries than the
// bytes hold or the count declares, an error exactly when entries are
// missing, and a whole ascending version-1 file written back byte for byte.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "app/ProgressFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const Lumetta::ProgressReadResult r = Lumetta::ReadProgress(bytes);
  if (size < 4) {
    if (!r.hashes.empty()) std::abort();
    return 0;
  }
  const size_t version = data[0] | data[1] << 8;
  const size_t count = data[2] | data[3] << 8;
  const size_t present = (size - 4) / 16;
  if (version == 0) {
    if (!r.hashes.empty() || !r.error.empty()) std::abort();
    return 0;
  }
  if (r.hashes.size() != std::min(count, present)) std::abort();
  if (r.error.empty() != (present >= count)) std::abort();
  const std::set<Lumetta::LevelHash> set(r.hashes.begin(), r.hashes.end());
  if (version == 1 && r.error.empty() && set.size() == r.hashes.size() &&
      std::is_sorted(r.hashes.begin(), r.hashes.end())) {
    const std::vector<uint8_t> again = Lumetta::WriteProgress(set, 1);
    if (!std::equal(again.begin(), again.end(), data)) std::abort();
  }
  return 0;
}
