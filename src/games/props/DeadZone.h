#pragma once
// A pit or a fall-out floor: when one of the player's own colliders (layer
// "Character") enters this object's 3D trigger, the level's game is lost
// through the framework's SetLose. Only a running game is ended, and the
// first SetWin/SetLose of a game decides its outcome, so a climber that
// drops after its win keeps the win and a second fall changes nothing.
//
// Scene set-up: a trigger collider on this object, whose layer is
// "DeadZone", and `game` set to the level's mini-game. A zone is not used
// up: a fall before the game begins is ignored and the next one counts.
#include "engine/core/component.h"
#include "engine/physics3d/collider.h"
#include "play/BaseGame.h"

class DeadZone : public engine::Component {
 public:
  engine::Ref<BaseGame::BaseGame> game;  // the level's game; without one the zone does nothing

  // Resolves the "Character" layer; reports a zone without a game, naming its object.
  void Awake() override;
  // One of the player's colliders entering ends a running game as lost.
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  int characterLayer = -1;
};
