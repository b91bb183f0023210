/*
 * Awake collects the waypoints and takes the first leg; GetPosition then advances the timers and
 * blends between startPos and nextPos, asking MoveToNextDestination for a new leg whenever one is
 * used up.
 */
#include "games/props/MovingObject.h"

#include "engine/core/transform.h"

void MovingObject::Awake() {
  Path.assign(1, transform().position());
  for (engine::Transform* child : transform().children()) Path.push_back(child->position());
  pointsCount = static_cast<int>(Path.size());
  startPos = Path[0];
  MoveToNextDestination();
  deltaTicker = 0;
}

bool MovingObject::MoveToNextDestination() {
  if (pointsCount < 2) return true;
  startPos = Path[currentIndex];
  bool goesOn = true;
  if (isLoop) {
    Reset();
    currentIndex = (currentIndex + 1) % pointsCount;
  } else if (isForward) {
    if (++currentIndex >= pointsCount) {
      // The index has run one past the last waypoint, so two back is the one before it: with 3
      // points, 3 becomes 1 and the leg runs from Path[2] to Path[1].
      currentIndex -= 2;
      isForward = false;
      goesOn = false;
    }
  } else if (--currentIndex < 0) {
    currentIndex = 1;
    isForward = true;
    goesOn = false;
  }
  nextPos = Path[currentIndex];
  return goesOn;
}

engine::Vec3 MovingObject::GetPosition(float dt, const engine::Vec3& defaultPos) {
  if (pointsCount < 2) return Path.empty() ? defaultPos : Path[0];
  if (waitTicker > 0) {
    waitTicker -= dt;
    if (waitTicker <= 0) Reset();
    return defaultPos;
  }
  if (deltaTicker >= 1) return defaultPos;
  deltaTicker += speed * dt;
  delta = deltaTicker;
  // Scales progress over the full path to progress within a leg: with 3 waypoints, half a run adds
  // 0.5 × 2 = 1, one whole leg.
  segmentTicker += (delta - oldDelta) * (pointsCount - 1);
  oldDelta = delta;
  if (segmentTicker < 0) segmentTicker = 0;
  const bool nextLeg = segmentTicker >= 1 || deltaTicker >= 1;
  if (segmentTicker >= 1) segmentTicker -= 1;
  if (nextLeg) {
    if (deltaTicker >= 1) deltaTicker -= 1;
    if (!MoveToNextDestination()) {
      if (isWaitAtTheEnd) waitTicker = waitTime;
      else Reset();
      // On the frame of a turn the object stays where the caller has it; the new leg starts from
      // zeroed timers.
      return defaultPos;
    }
  }
  return startPos + (nextPos - startPos) * segmentTicker;
}
