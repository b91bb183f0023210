#pragma once
// Relays the policeman's animation events (and a wrong answer's chase end)
// to event lists set in the scene.
#include "engine/core/bound_event.h"
#include "engine/core/component.h"

namespace MCRopeGame {

class PoliceEventCatcher : public engine::Component {
 public:
  engine::BoundEvent PoliceThowBabyEvent;
  engine::BoundEvent FailedEvent;

  void PoliceStartThrowBaby() { PoliceThowBabyEvent.Invoke(); }
  void PoliceChaseEnd() { FailedEvent.Invoke(); }
};

}  // namespace MCRopeGame
