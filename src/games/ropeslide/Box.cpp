#include "games/ropeslide/Box.h"

#include "engine/render/sprite_renderer.h"
#include "input/Geometry.h"

namespace RopeSlide {

namespace {

using engine::Vec3;

// The crossing of the infinite lines through a1, a2 and b1, b2 (x, y; z = 0);
// zero for parallel lines.
Vec3 LineIntersection(const Vec3& a1, const Vec3& a2, const Vec3& b1, const Vec3& b2) {
  const float dax = a2.x - a1.x, day = a2.y - a1.y, dbx = b2.x - b1.x, dby = b2.y - b1.y;
  const float denominator = dax * dby - day * dbx;
  if (denominator == 0) return Vec3(0);
  const float t = ((b1.x - a1.x) * dby - (b1.y - a1.y) * dbx) / denominator;
  return {a1.x + dax * t, a1.y + day * t, 0};
}

}  // namespace

void Box::Awake() {
  Shape::Awake();
  if (auto* display = GetComponent<engine::SpriteRenderer>(); display && display->sprite) {
    const engine::Vec2 size = display->Size();
    const Vec3 scale = transform().lossyScale();
    sizeX = size.x * scale.x - SPRITE_MARGIN;
    sizeY = size.y * scale.y - SPRITE_MARGIN;
  }
  UpdateCorners();
}

void Box::UpdateCorners() {
  const Vec3 p = transform().position();
  const float hx = sizeX / 2, hy = sizeY / 2;
  bottomLeft = {p.x - hx, p.y - hy, 0};
  topLeft = {p.x - hx, p.y + hy, 0};
  bottomRight = {p.x + hx, p.y - hy, 0};
  topRight = {p.x + hx, p.y + hy, 0};
  bottomLeftWithOffset = bottomLeft + Vec3(-offset, -offset, 0);
  topLeftWithOffset = topLeft + Vec3(-offset, offset, 0);
  bottomRightWithOffset = bottomRight + Vec3(offset, -offset, 0);
  topRightWithOffset = topRight + Vec3(offset, offset, 0);
}

std::optional<std::vector<Vec3>> Box::GetContactPoints(const Vec3& s, const Vec3& e) {
  using Lumetta::Utils::IsIntersect2D;
  const bool left = IsIntersect2D(s, e, bottomLeft, topLeft);
  const bool right = IsIntersect2D(s, e, bottomRight, topRight);
  const bool top = IsIntersect2D(s, e, topLeft, topRight);
  const bool bottom = IsIntersect2D(s, e, bottomLeft, bottomRight);
  // The segment cuts one corner off: the rope bends there.
  if (left != right && top != bottom) {
    if (left) return std::vector<Vec3>{bottom ? bottomLeftWithOffset : topLeftWithOffset};
    return std::vector<Vec3>{top ? topRightWithOffset : bottomRightWithOffset};
  }
  if (left && s.x <= bottomLeft.x)
    return AgainstSide({bottomLeft, topLeft, bottomLeftWithOffset, topLeftWithOffset, 1}, s, e);
  if (right) return AgainstSide({bottomRight, topRight, bottomRightWithOffset, topRightWithOffset, 1}, s, e);
  if (top && s.y >= topLeft.y) return AgainstSide({topLeft, topRight, topLeftWithOffset, topRightWithOffset, 0}, s, e);
  if (bottom) return AgainstSide({bottomLeft, bottomRight, bottomLeftWithOffset, bottomRightWithOffset, 0}, s, e);
  ResetIntersect();
  return std::nullopt;
}

// The segment from s meets one side. From anywhere but that side's two
// offset corners the handle stops where the segment's line meets the side.
// From one of those corners, a handle pulled past the other one bends the
// rope at that other corner; a handle beside the side slides along it.
std::optional<std::vector<Vec3>> Box::AgainstSide(const Side& side, const Vec3& s, const Vec3& e) {
  const int a = side.axis;
  if (s != side.fromOffset && s != side.toOffset) {
    intersect = LineIntersection(s, e, side.from, side.to);
    return std::nullopt;
  }
  if (s == side.fromOffset && e[a] > side.toOffset[a]) return std::vector<Vec3>{side.toOffset};
  if (s == side.toOffset && e[a] < side.fromOffset[a]) return std::vector<Vec3>{side.fromOffset};
  if (e[a] > side.from[a] && e[a] < side.to[a]) {
    intersect = Vec3(s.x, s.y, 0);
    intersect[a] = e[a];
  }
  return std::nullopt;
}

bool Box::IncludedPoint(const Vec3& position) const {
  return position == bottomLeftWithOffset || position == topLeftWithOffset || position == bottomRightWithOffset ||
         position == topRightWithOffset;
}

bool Box::MeetsAnyEdge(const Vec3& s, const Vec3& e) const {
  using Lumetta::Utils::IsIntersect2D;
  return IsIntersect2D(s, e, bottomLeft, topLeft) || IsIntersect2D(s, e, bottomRight, topRight) ||
         IsIntersect2D(s, e, topLeft, topRight) || IsIntersect2D(s, e, bottomLeft, bottomRight);
}

bool Box::IsCrossedShape(const Vec3& startPos, const Vec3& endPos, const Vec3& middlePos) const {
  Vec3 outwards = middlePos - transform().position();
  outwards.z = 0;
  if (glm::dot(endPos - middlePos, outwards) < 0) return true;  // the handle is still round the corner
  return MeetsAnyEdge(startPos, endPos);
}

}  // namespace RopeSlide
