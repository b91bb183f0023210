#pragma once
// Animator controllers as data: parameters, states with clips, and
// transitions on triggers or at the end of a state's clip. A controller file
// (loaded as an asset, {"$asset": "Animations/ResultIcon.controller.json"}):
//
//   {"parameters": ["Win", "Lose"],            // triggers; {"name": "x", "type": "bool"} for bools
//    "defaultState": "Hidden",
//    "states": [{"name": "Hidden", "clip": {...}},
//               {"name": "Win", "clip": {...}, "speed": 1}],
//    "transitions": [{"from": "Any", "to": "Win", "trigger": "Win"},
//                    {"from": "Win", "to": "Hidden", "atEnd": true, "duration": 0.1}]}
//
// "from": "Any" applies in every state. "duration" is how long the animator
// reports being in transition after the switch (seconds).
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

enum class ParameterType { Trigger, Bool };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Trigger;
};

struct AnimatorState {
  std::string name;
  AnimationClip clip;  // may be empty (length 0)
  float speed = 1;
};

struct AnimatorTransition {
  int from = -1;  // state index; -1 = any state
  int to = 0;
  std::string trigger;  // fires on this trigger (or bool true)...
  bool atEnd = false;   // ...or when `from`'s clip reaches its end
  float duration = 0;
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;

  int FindState(const std::string& name) const;
  // Reads a controller; false with `error` naming the part that is wrong.
  static bool FromJson(const nlohmann::json& j, AnimatorController& out, std::string& error);
};

// Loads controllers as assets (relative to the package folder). Call once.
void RegisterAnimationAssetLoaders();

}  // namespace engine
