#pragma once
// Holds its object's 2D body still until a scene event lets it fall: the
// body starts kinematic (set in the scene) and Drop makes it dynamic, once.
// A ball that waits for the player's first line, for instance.
#include "engine/core/component.h"

class DropBody : public engine::Component {
 public:
  // Makes the Rigidbody2D on this object dynamic; nothing without one.
  void Drop();
  bool dropped() const { return dropped_; }

 private:
  bool dropped_ = false;
};
