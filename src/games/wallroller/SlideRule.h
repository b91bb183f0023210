#pragma once
// The rules of a slide over one wall's tile grid, apart from the scene:
// how a swipe reads, where the painter stops, which tile it passes.
//
// Tile index of column c (0 = left) and row r (0 = bottom) is
// c × height + r; `paintable[i]` is false for decorations.
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace WallRollerGame {

enum class GESTURE { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };

// The swipe that a finger moved by `d` (world units) from its press point
// makes: none below `minDistance`; sideways when |d.x| > |d.y| (so an exact
// diagonal counts as vertical).
std::optional<GESTURE> ReadSwipe(const engine::Vec3& d, float minDistance);

// The tile where a slide from `from` stops: the last paintable tile before
// a decoration or the wall's edge (`from` itself when the next tile blocks).
int SlideDestination(const std::vector<bool>& paintable, int width, int height, int from, GESTURE gesture);

// The tile passed as the `step`-th (1, 2, …) of a slide that started on
// `start`, or −1 where the rule takes none: for LEFT only indices above 0,
// for RIGHT only below width × height, for UP and DOWN only in the start's
// column.
int PassedTile(int start, int step, GESTURE gesture, int width, int height);

}  // namespace WallRollerGame
