/*
 * Turns the corner objects into a closed list of world positions and adds up its edges.
 */
#include "games/stringwrap/ItemPoints.h"

namespace StringWrapGame {

void ItemPoints::Awake() {
  GameItem::Awake();
  ReadPoints();
}

void ItemPoints::ReadPoints() {
  const engine::Transform& root = pointRoot ? *pointRoot : transform();
  points.clear();
  for (const engine::Transform* corner : root.children()) points.push_back(corner->position());
  maxDistance = 0;
  // Without corners Length stays 0, which keeps the game from starting a line.
  if (points.empty()) return;
  // Closes the outline: a unit square gives 5 points and perimeter 4.
  points.push_back(points.front());
  for (size_t i = 1; i < points.size(); ++i) maxDistance += glm::distance(points[i - 1], points[i]);
}

engine::Vec3 ItemPoints::Item(int index) const {
  return index >= 0 && index < Length() ? points[index] : engine::Vec3(0);
}

}  // namespace StringWrapGame
