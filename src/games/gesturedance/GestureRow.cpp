#include "games/gesturedance/GestureRow.h"

namespace GestureDanceGame {

std::vector<GESTURES> DrawGestureRow(engine::Random& random, int maxItemsOnOneRound) {
  const int k = random.Range(0, maxItemsOnOneRound);
  std::vector<GESTURES> row;
  for (int i = 0; i <= k; ++i) row.push_back(static_cast<GESTURES>(random.Range(0, static_cast<int>(GESTURES::COUNT))));
  return row;
}

}  // namespace GestureDanceGame
