/*
 * Works out swipes and slides from plain indices, without touching the scene. Neighbours in a row
 * are `height` apart and neighbours in a column 1 apart, so `height` must not be zero.
 */
#include "games/wallroller/SlideRule.h"

#include <cmath>

namespace WallRollerGame {

std::optional<GESTURE> ReadSwipe(const engine::Vec3& d, float minDistance) {
  if (glm::length(d) < minDistance) return std::nullopt;
  if (std::abs(d.x) > std::abs(d.y)) return d.x > 0 ? GESTURE::RIGHT : GESTURE::LEFT;
  return d.y > 0 ? GESTURE::UP : GESTURE::DOWN;
}

// On a 4 × 4 wall without decorations, RIGHT from 5 goes over 9 to 13, as 17 is outside; with a
// decoration on 13 it stops on 9.
int SlideDestination(const std::vector<bool>& paintable, int width, int height, int from, GESTURE gesture) {
  const auto open = [&](int i) { return i >= 0 && static_cast<size_t>(i) < paintable.size() && paintable[i]; };
  const int column = from / height;
  int a = from;
  switch (gesture) {
    case GESTURE::LEFT:
      while (a - height >= 0 && open(a - height)) a -= height;
      break;
    case GESTURE::RIGHT:
      while (a + height < width * height && open(a + height)) a += height;
      break;
    case GESTURE::UP:
      while (a + 1 < height * (column + 1) && open(a + 1)) ++a;
      break;
    case GESTURE::DOWN:
      while (a - 1 >= height * column && open(a - 1)) --a;
      break;
  }
  return a;
}

int PassedTile(int start, int step, GESTURE gesture, int width, int height) {
  const int column = start / height;
  // Keeps vertical steps from running into the next column: with height 4, UP from 6 gives 7 for
  // step 1, but 8 belongs to column 2 and gives −1.
  const auto inColumn = [&](int i) { return i >= height * column && i < height * (column + 1); };
  switch (gesture) {
    case GESTURE::LEFT: {
      const int i = start - height * step;
      return i > 0 ? i : -1;
    }
    case GESTURE::RIGHT: {
      const int i = start + height * step;
      return i < width * height ? i : -1;
    }
    case GESTURE::UP: return inColumn(start + step) ? start + step : -1;
    case GESTURE::DOWN: return inColumn(start - step) ? start - step : -1;
  }
  return -1;
}

}  // namespace WallRollerGame
