#pragma once
// A rectangular rock, axis-aligned, centred on its object. Its size comes
// from its sprite when it has one (the drawn size less a 0.06 margin, so
// the rope seems to touch the rock's outline). The rope bends only at the
// corners moved OFFSET outwards, so that a bent rope never lies exactly on
// an edge and the next segment is not taken for a crossing.
#include "games/ropeslide/Shape.h"

namespace RopeSlide {

class Box : public Shape {
 public:
  static constexpr float offset = 0.005f;  // world units
  static constexpr float SPRITE_MARGIN = 0.06f;

  float sizeX = 1.28f, sizeY = 1.28f;  // world units
  engine::Vec3 bottomLeft{0}, topLeft{0}, bottomRight{0}, topRight{0};
  engine::Vec3 bottomLeftWithOffset{0}, topLeftWithOffset{0}, bottomRightWithOffset{0}, topRightWithOffset{0};

  void Awake() override;
  // Recomputes the corners from the object's position and the sizes.
  void UpdateCorners();

  std::optional<std::vector<engine::Vec3>> GetContactPoints(const engine::Vec3& startPos,
                                                            const engine::Vec3& endPos) override;
  bool IncludedPoint(const engine::Vec3& position) const override;
  bool IsCrossedShape(const engine::Vec3& startPos, const engine::Vec3& endPos,
                      const engine::Vec3& middlePos) const override;

 private:
  // The handle slides along one edge; see Box.cpp.
  struct Side {
    engine::Vec3 from, to;              // the plain edge
    engine::Vec3 fromOffset, toOffset;  // its offset corners
    int axis;                           // 1: the edge runs along y (left, right); 0: along x
  };
  std::optional<std::vector<engine::Vec3>> AgainstSide(const Side& side, const engine::Vec3& s, const engine::Vec3& e);
  bool MeetsAnyEdge(const engine::Vec3& s, const engine::Vec3& e) const;
};

}  // namespace RopeSlide
