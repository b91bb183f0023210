/*
 * Turns the box's size into a single four-cornered polygon in the body's frame, mapping each
 * corner on its own so that scale, rotation and skew all carry through.
 */
#include "engine/physics2d/box_collider2d.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/box2d_math.h"

namespace engine {

void BoxCollider2D::CreateShapes(const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const {
  const Vec2 h = size * 0.5f;
  const b2Vec2 corners[4] = {ToB2(MapPoint(toBody, {-h.x, -h.y})), ToB2(MapPoint(toBody, {h.x, -h.y})),
                             ToB2(MapPoint(toBody, {h.x, h.y})), ToB2(MapPoint(toBody, {-h.x, h.y}))};
  // Box2D turns a polygon it cannot hull into a unit box: refuse thin ones.
  if (b2Distance(corners[0], corners[1]) < b2_linearSlop || b2Distance(corners[0], corners[3]) < b2_linearSlop) {
    LogWarning("BoxCollider2D on \"" + gameObject().name + "\": the box is too thin to collide");
    // Leaves `out` untouched. The collider still counts as built, so the warning comes once per
    // rebuild and not at every step.
    return;
  }
  auto box = std::make_unique<b2PolygonShape>();
  // Set computes the convex hull itself, so a mirroring scale that reverses the corner order still
  // works.
  box->Set(corners, 4);
  out.push_back(std::move(box));
}

}  // namespace engine
