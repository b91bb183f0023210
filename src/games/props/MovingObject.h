#pragma once
// A waypoint path that drives another object (a saw, a moving item, a
// basket): this object is the first waypoint, its children in order the
// others. Each leg lasts 1 / (speed × (waypoints − 1)) seconds whatever its
// length. A back-and-forth path turns at each end (after a pause when
// isWaitAtTheEnd); a looping one runs in a circle.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class MovingObject : public engine::Component {
 public:
  float speed = 1;  // full path runs per second
  bool isLoop = false;
  bool isWaitAtTheEnd = false;
  float waitTime = 0.5f;  // seconds

  int currentIndex = 0;
  int pointsCount = 0;
  float delta = 0, oldDelta = 0, deltaTicker = 0, segmentTicker = 0, waitTicker = 0;
  engine::Vec3 startPos{0}, nextPos{0};
  std::vector<engine::Vec3> Path;  // world positions taken on creation
  bool isForward = true;

  void Awake() override;
  // The position the moved object takes this frame; `defaultPos` (its
  // current position) when it should stay where it is.
  engine::Vec3 GetPosition(float dt, const engine::Vec3& defaultPos);
  void Reset() { delta = deltaTicker = oldDelta = segmentTicker = 0; }
  // Takes the next leg; false when a back-and-forth path turns at an end.
  bool MoveToNextDestination();
};
