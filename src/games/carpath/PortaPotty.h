#pragma once
// A parking spot's decoration: its gate opens ("open") and closes
// ("close") behind a car that parks.
#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace CarPathGame {

class PortaPotty : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;

  void Open() {
    if (animator) animator->SetTrigger("open");
  }
  void Close() {
    if (animator) animator->SetTrigger("close");
  }
};

}  // namespace CarPathGame
