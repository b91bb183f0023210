#pragma once
// A 2D trigger that calls the methods bound in the scene when a collider
// of the chosen layer enters it: a basket or a finish area bound to the
// level game's SetWin, a pit bound to its SetLose.
//
// Scene set-up: a trigger collider (2D) on this object and
//   {"type": "TriggerEvent2D", "layer": "Character",
//    "onEnter": [{"target": {"$ref": "Game"}, "method": "SetWin"}]}
// With `layer` empty every collider counts. With `once` set the trigger
// fires for the first entry only. The entering collider's object is not
// passed on: the bound methods take no argument.
#include <string>

#include "engine/core/bound_event.h"
#include "engine/core/component.h"

class TriggerEvent2D : public engine::Component {
 public:
  std::string layer;  // layer name of the colliders that count; empty: all
  bool once = false;
  engine::BoundEvent onEnter;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  int layerIndex = -1;
  bool fired = false;
};
