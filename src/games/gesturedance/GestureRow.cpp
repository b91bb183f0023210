/*
 * Derives the row seed and draws the rows from the caller's random source.
 */
#include "games/gesturedance/GestureRow.h"

namespace GestureDanceGame {

uint64_t RowSeed(int levelSeed, uint64_t runSeed) {
  constexpr uint64_t kReproducibleRunSeed = 1;
  // Run seed 1 makes the product 0, so level seed 7 stays 7.
  return static_cast<uint64_t>(levelSeed) ^ ((runSeed - kReproducibleRunSeed) * 0x9E3779B97F4A7C15ull);
}

std::vector<GESTURES> DrawGestureRow(engine::Random& random, int maxItemsOnOneRound) {
  const int k = random.Range(0, maxItemsOnOneRound);
  std::vector<GESTURES> row;
  // The inclusive bound guarantees one icon even for k = 0.
  for (int i = 0; i <= k; ++i) row.push_back(static_cast<GESTURES>(random.Range(0, static_cast<int>(GESTURES::COUNT))));
  return row;
}

}  // namespace GestureDanceGame
