/*
 * Wraps a point that can be moved, hit-tested, shown and hidden. Every position goes through
 * Point(), so an item without a separate startPoint works on its own transform.
 */
#include "games/mcrope/AnswerItem.h"

namespace MCRopeGame {

namespace {

void Show(engine::GameObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

void AnswerItem::Awake() {
  GameItem::Awake();
  // Reset returns here, so this must be read before anything moves the point.
  defaultPoint = Point().position();
}

engine::Transform& AnswerItem::Point() const { return startPoint ? *startPoint : transform(); }

engine::Vec3 AnswerItem::position() const { return Point().position(); }

bool AnswerItem::IsHitItem(const engine::Vec3& touchPos) const {
  // The distance includes z, and the game passes touches at z = 0, so a point away from that plane
  // has a smaller reach.
  return glm::distance(Point().position(), touchPos) <= MAX_DISTANCE;
}

void AnswerItem::SetActiveSpot(bool isActive) {
  // The spot is the point's own object, unless that is this item's object.
  if (startPoint && &startPoint->gameObject() != &gameObject()) Show(&startPoint->gameObject(), isActive);
  Show(animPoint.Get(), isActive);
}

void AnswerItem::MoveTo(const engine::Vec3& position) { Point().SetPosition(position); }

void AnswerItem::DisableAnimPoint() { Show(animPoint.Get(), false); }

void AnswerItem::Reset() {
  Point().SetPosition(defaultPoint);
  Show(animPoint.Get(), true);
}

}  // namespace MCRopeGame
