#pragma once
// The random draw of one row of gesture icons. The game and the tool that
// writes the levels' bot strokes share it, so that a level's seed decides
// the rows the same way for both.
#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "games/gesturedance/Gestures.h"

namespace GestureDanceGame {

// The seed of a level's rows: the level's `randomSeed` as it is under the
// reproducible run seed 1 (headless runs, bots), mixed with any other run
// seed (a window run's clock), so window runs vary.
uint64_t RowSeed(int levelSeed, uint64_t runSeed);

// A row of k + 1 kinds, k drawn from [0, maxItemsOnOneRound) (0 when the
// range is empty), each kind drawn uniformly from the six (repeats allowed),
// in row order.
std::vector<GESTURES> DrawGestureRow(engine::Random& random, int maxItemsOnOneRound);

}  // namespace GestureDanceGame
