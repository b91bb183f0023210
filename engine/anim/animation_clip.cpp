/*
 * Turns clip JSON into tracks and events, and writes the tracks' values to an object at a given
 * time. FromJson passes each track to ReadTrack, which looks up the property and its number count
 * and stores the keys in time order. Sample relies on that order for its binary search, so a track
 * filled by other code must be sorted too. Apply samples each track and sets the result on the
 * object found by its path. It does not fire events; Animator does that when it steps.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/color_target.h"
#include "engine/core/game_object.h"

namespace engine {

Vec4 AnimationTrack::Sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key later than the time. The returns above ensure that it is neither the first
  // key nor past the end, so next - 1 is valid. With keys at 0.2 and 0.6, time 0.3 gives u = 0.25,
  // shaped by the later key's ease.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  const float u = span > 0 ? (time - a.time) / span : 1;
  Vec4 v;
  for (int i = 0; i < 4; ++i) v[i] = Evaluate(b.ease, a.value[i], b.value[i], u);
  return v;
}

static bool PropertyFromName(const std::string& name, AnimatedProperty& out, int& width) {
  static const struct {
    const char* name;
    AnimatedProperty property;
    int width;
  } table[] = {{"localPosition", AnimatedProperty::LocalPosition, 3},
               {"localScale", AnimatedProperty::LocalScale, 3},
               {"localEulerAngles", AnimatedProperty::LocalEulerAngles, 3},
               {"color", AnimatedProperty::Color, 4},
               {"alpha", AnimatedProperty::Alpha, 1},
               {"active", AnimatedProperty::Active, 1}};
  for (const auto& row : table)
    if (name == row.name) {
      out = row.property;
      width = row.width;
      return true;
    }
  return false;
}

static bool ReadTrack(const nlohmann::json& j, AnimationTrack& track, std::string& error) {
  track.path = j.value("path", "");
  int width = 0;
  if (!j.contains("property") || !PropertyFromName(j["property"].get<std::string>(), track.property, width))
    return error = "unknown or missing \"property\"", false;
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) return error = "a track needs \"keys\"", false;
  for (const nlohmann::json& k : j["keys"]) {
    Keyframe key;
    key.time = k.value("t", 0.0f);
    const nlohmann::json& v = k.at("v");
    // A one-number property accepts both 0.5 and [0.5]; a wider one needs an array of exactly its
    // width.
    if (width == 1 && v.is_number()) {
      key.value.x = v.get<float>();
    } else if (v.is_array() && static_cast<int>(v.size()) == width) {
      for (int i = 0; i < width; ++i) key.value[i] = v[i].get<float>();
    } else {
      return error = "key \"v\" needs " + std::to_string(width) + " number(s)", false;
    }
    if (k.contains("ease") && !EaseFromName(k["ease"].get<std::string>(), key.ease))
      return error = "unknown ease \"" + k["ease"].get<std::string>() + "\"", false;
    track.keys.push_back(key);
  }
  // Stable, so keys with equal times keep their file order and can make a jump: with keys at 0,
  // 0.5, 0.5 and 1, Sample(0.5) starts from the second of the pair.
  std::stable_sort(track.keys.begin(), track.keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  return true;
}

bool AnimationClip::FromJson(const nlohmann::json& j, AnimationClip& out, std::string& error) {
  try {
    out = {};
    out.length = j.value("length", 0.0f);
    out.loop = j.value("loop", false);
    if (j.contains("tracks"))
      for (size_t i = 0; i < j["tracks"].size(); ++i) {
        AnimationTrack track;
        if (!ReadTrack(j["tracks"][i], track, error))
          return error = "tracks[" + std::to_string(i) + "]: " + error, false;
        // Keys past the stated length extend the clip: length 0.5 with a last key at 0.8 gives
        // 0.8. Events do not extend it. back() is valid because ReadTrack refuses a track without
        // keys.
        out.length = std::max(out.length, track.keys.back().time);
        out.tracks.push_back(std::move(track));
      }
    if (j.contains("events"))
      for (const nlohmann::json& e : j["events"]) {
        AnimationEvent ev;
        ev.time = e.value("t", 0.0f);
        ev.method = e.at("method").get<std::string>();
        if (e.contains("arg")) {
          const nlohmann::json& a = e["arg"];
          // is_number() is also true for integers, so the integer test must come first: 3 becomes
          // an Int, 3.0 a Float.
          if (a.is_number_integer()) ev.arg = MethodArg::Int(a.get<int>());
          else if (a.is_number()) ev.arg = MethodArg::Float(a.get<float>());
          else if (a.is_string()) ev.arg = MethodArg::String(a.get<std::string>());
        }
        out.events.push_back(ev);
      }
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

void AnimationClip::Apply(GameObject& root, float time) const {
  for (const AnimationTrack& track : tracks) {
    Transform* t = track.path.empty() ? &root.transform() : root.transform().Find(track.path);
    if (!t) continue;  // a missing child is not an error: content may hide parts
    const Vec4 v = track.Sample(time);
    switch (track.property) {
      case AnimatedProperty::LocalPosition: t->SetLocalPosition(Vec3(v)); break;
      case AnimatedProperty::LocalScale: t->SetLocalScale(Vec3(v)); break;
      case AnimatedProperty::LocalEulerAngles: t->SetLocalEulerAngles(Vec3(v)); break;
      case AnimatedProperty::Active: t->gameObject().SetActive(v.x >= 0.5f); break;
      case AnimatedProperty::Color:
      case AnimatedProperty::Alpha:
        for (const auto& c : t->gameObject().components())
          if (auto* target = dynamic_cast<ColorTarget*>(c.get())) {
            // An alpha track keeps the target's current red, green and blue, so the colour is read
            // first. Tracks apply in file order, so a colour track listed after an alpha track
            // overwrites its alpha.
            Color col = target->GetColor();
            if (track.property == AnimatedProperty::Color) col = {v.x, v.y, v.z, v.w};
            else col.a = v.x;
            target->SetColor(col);
          }
        break;
    }
  }
}

}  // namespace engine
