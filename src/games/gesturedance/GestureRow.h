#pragma once
// The random draw of one row of gesture icons. The game and the tool that
// writes the levels' bot strokes share it, so that a level's seed decides
// the rows the same way for both.
#include <vector>

#include "engine/core/random.h"
#include "games/gesturedance/Gestures.h"

namespace GestureDanceGame {

// A row of k + 1 kinds, k drawn from [0, maxItemsOnOneRound) (0 when the
// range is empty), each kind drawn uniformly from the six (repeats allowed),
// in row order.
std::vector<GESTURES> DrawGestureRow(engine::Random& random, int maxItemsOnOneRound);

}  // namespace GestureDanceGame
