#pragma once
// The base of the rocks the rope bends around. A shape answers three
// questions about a rope segment; the base answers none / false / false.
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "games/ropeslide/GameItem.h"

namespace RopeSlide {

class Shape : public GameItem {
 public:
  // Where the last GetContactPoints stopped the handle against the shape;
  // zero means nowhere.
  engine::Vec3 intersect{0};

  const engine::Vec3& IntersectPoint() const { return intersect; }
  void ResetIntersect() { intersect = engine::Vec3(0); }

  // The corners the segment startPos → endPos must bend around, in rope
  // order, or none (then `intersect` may say where the handle stops).
  virtual std::optional<std::vector<engine::Vec3>> GetContactPoints(const engine::Vec3& startPos,
                                                                    const engine::Vec3& endPos) {
    return std::nullopt;
  }
  // Whether `position` is exactly one of the points the rope bends at.
  virtual bool IncludedPoint(const engine::Vec3& position) const { return false; }
  // Whether the rope startPos → middlePos → endPos still has to bend at middlePos.
  virtual bool IsCrossedShape(const engine::Vec3& startPoint, const engine::Vec3& endPoint,
                              const engine::Vec3& middlePoint) const {
    return false;
  }
};

}  // namespace RopeSlide
