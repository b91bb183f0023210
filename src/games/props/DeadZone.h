#pragma once
// A pit or a fall-out floor: when one of the player's own colliders (layer
// "Character") enters this object's 3D trigger, the level's game is lost
// through the framework's SetLose. Only a running game is ended, and the
// first SetWin/SetLose of a game decides its outcome, so a climber that
// drops after its win keeps the win and a second fall changes nothing.
//
// Scene set-up: a trigger collider on this object (layer "DeadZone", so
// that the level's own ray casts ignore it) and `game` set to the level's
// mini-game.
#include "engine/core/component.h"
#include "engine/physics3d/collider.h"
#include "play/BaseGame.h"

class DeadZone : public engine::Component {
 public:
  engine::Ref<BaseGame::BaseGame> game;  // the level's game; without one the zone does nothing

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  int characterLayer = -1;
};
