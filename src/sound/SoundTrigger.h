#pragma once
// Lets content play an effect by id: animation events and buttons call
// TriggerSFX.
#include "engine/core/component.h"

class SoundTrigger : public engine::Component {
 public:
  // The sound id to play; -1 plays nothing.
  int ID = -1;

  // Plays `ID` as an effect through the sound system (if there is one).
  void TriggerSFX();
};
