#pragma once
// Keyframed animation clips: tracks that drive a property of the animated
// object or of a child found by path, and events that call a named method
// on the animated object's components when the clip passes their time.
//
//   {"length": 0.5, "loop": false,
//    "tracks": [{"path": "Icon", "property": "localScale",
//                "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 0.5, "v": [1, 1, 1], "ease": "backIn"}]}],
//    "events": [{"t": 0.5, "method": "OnEndPlayingAnimShow"}]}
//
// Properties: "localPosition", "localScale", "localEulerAngles" (3 numbers),
// "color" (4 numbers, on a ColorTarget), "alpha" (1 number), "active"
// (1 number, on when >= 0.5). A key's "ease" shapes the way to it.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"

namespace engine {

class GameObject;

enum class AnimatedProperty { LocalPosition, LocalScale, LocalEulerAngles, Color, Alpha, Active };

struct Keyframe {
  float time = 0;
  Vec4 value{0, 0, 0, 0};
  Ease ease = Ease::Linear;
};

struct AnimationTrack {
  std::string path;  // "" = the animated object itself
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  std::vector<Keyframe> keys;  // in time order
  Vec4 Sample(float time) const;
};

struct AnimationEvent {
  float time = 0;
  std::string method;
  MethodArg arg;
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;

  // Reads a clip; on bad data returns false with `error` naming the member.
  static bool FromJson(const nlohmann::json& j, AnimationClip& out, std::string& error);
  // Writes every track's value at `time` (seconds, within the clip).
  void Apply(GameObject& root, float time) const;
};

}  // namespace engine
