/*
 * Turns a JSON script into timed events and replays them into Input as the engine's clock reaches
 * them. ParseTouchScript expands each entry into plain presses, moves, releases, keys or text and
 * sorts them by time; Load does the same from a file. TouchScript walks the sorted list with
 * next_: events before it have been played and stay in the list, those from it on are pending.
 * BeginFrame advances next_ and records the fingers still down in held_, which DropPending uses to
 * lift them.
 */
#include "engine/input/touch_script.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/required_system.h"
#include "engine/platform/bounded_file.h"
#include "engine/serial/json_limits.h"

namespace engine {

static bool ReadPoint(const nlohmann::json& v, Vec2& out) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
  out = {v[0].get<float>(), v[1].get<float>()};
  return true;
}

// A number member, or `fallback` when absent; nothing when present with
// another type (null included), so that a typo is refused, not guessed.
static std::optional<double> OptionalNumber(const nlohmann::json& e, const char* name, double fallback) {
  const auto member = e.find(name);
  if (member == e.end()) return fallback;
  if (!member->is_number()) return std::nullopt;
  return member->get<double>();
}

static void AddTouch(std::vector<ScriptedEvent>& out, double t, RawTouchEvent::Kind kind, int finger, Vec2 p) {
  ScriptedEvent e;
  e.time = t;
  e.touch = RawTouchEvent{kind, finger, p};
  out.push_back(e);
}

static bool ParseEvent(const nlohmann::json& e, std::vector<ScriptedEvent>& out, std::string& problem) {
  if (!e.is_object() || !e.contains("t") || !e["t"].is_number()) {
    problem = "needs a time \"t\" in seconds";
    return false;
  }
  const double t = e["t"].get<double>();
  const auto fingerMember = e.find("finger");
  // Checked before value() converts it to int: 1.5 and 3000000000 are both refused.
  if (fingerMember != e.end() &&
      !(fingerMember->is_number_integer() && std::in_range<int>(fingerMember->get<int64_t>())))
    return problem = "\"finger\" needs a whole number", false;
  const int finger = e.value("finger", 0);
  Vec2 p;
  // The first member found decides and the rest are ignored, so an entry with both "down" and "up"
  // gives only the press. The same holds for the kinds tried further down.
  for (auto [name, kind] : {std::pair{"down", RawTouchEvent::Kind::Down}, std::pair{"move", RawTouchEvent::Kind::Move},
                            std::pair{"up", RawTouchEvent::Kind::Up}}) {
    if (!e.contains(name)) continue;
    if (!ReadPoint(e[name], p)) return problem = std::string("\"") + name + "\" needs [x, y]", false;
    AddTouch(out, t, kind, finger, p);
    return true;
  }
  // A tap at 1.0 becomes a press at 1.0 and a release at 1.05, both at the same point.
  if (e.contains("tap")) {
    if (!ReadPoint(e["tap"], p)) return problem = "\"tap\" needs [x, y]", false;
    AddTouch(out, t, RawTouchEvent::Kind::Down, finger, p);
    AddTouch(out, t + 0.05, RawTouchEvent::Kind::Up, finger, p);
    return true;
  }
  if (e.contains("stroke")) {
    const nlohmann::json& pts = e["stroke"];
    if (!pts.is_array() || pts.empty()) return problem = "\"stroke\" needs a list of [x, y]", false;
    const std::optional<double> duration = OptionalNumber(e, "duration", 0.5);
    if (!duration || *duration < 0) return problem = "\"duration\" needs a number of seconds, 0 or more", false;
    const size_t n = pts.size();
    double last = t;
    for (size_t i = 0; i < n; ++i) {
      if (!ReadPoint(pts[i], p)) return problem = "\"stroke\" point " + std::to_string(i) + " needs [x, y]", false;
      // Spreads the points evenly over the duration: three points from t = 2.0 over 0.5 s fall at
      // 2.0, 2.25 and 2.5. A single point takes t itself, which avoids dividing by zero.
      const double ti = t + (n > 1 ? *duration * static_cast<double>(i) / static_cast<double>(n - 1) : 0.0);
      AddTouch(out, ti, i == 0 ? RawTouchEvent::Kind::Down : RawTouchEvent::Kind::Move, finger, p);
      last = ti;
    }
    // The release reuses p, still the last point read, and the time of that point. It is added
    // after the last move, and the stable sort keeps it there.
    AddTouch(out, last, RawTouchEvent::Kind::Up, finger, p);
    return true;
  }
  if (e.contains("key")) {
    if (!e["key"].is_string()) return problem = "\"key\" needs a key name", false;
    // One entry gives a press at t and a release 0.05 s later. The event has no field of its own
    // for up or down, so touch.kind carries it and BeginFrame reads it back.
    for (bool down : {true, false}) {
      ScriptedEvent k;
      k.time = down ? t : t + 0.05;
      k.kind = ScriptedEvent::Kind::Key;
      k.key = e["key"].get<std::string>();
      k.touch.kind = down ? RawTouchEvent::Kind::Down : RawTouchEvent::Kind::Up;
      out.push_back(k);
    }
    return true;
  }
  if (e.contains("text") && e["text"].is_string()) {
    ScriptedEvent typed;
    typed.time = t;
    typed.kind = ScriptedEvent::Kind::Text;
    typed.key = e["text"].get<std::string>();
    out.push_back(typed);
    return true;
  }
  problem = "needs one of \"down\", \"move\", \"up\", \"tap\", \"stroke\", \"key\", \"text\"";
  return false;
}

bool ParseTouchScript(const std::string& text, std::vector<ScriptedEvent>& out, std::string& error) {
  nlohmann::json j;
  try {
    j = ParseJson(text);
  } catch (const JsonInputError& e) {
    error = std::string("not valid JSON: ") + e.what();
    return false;
  }
  // The assignment takes its argument by value, so the list is copied out before the object that
  // holds it is replaced.
  if (j.is_object() && j.contains("events")) j = j["events"];
  if (!j.is_array()) {
    error = "expected a list of timed events";
    return false;
  }
  // Cleared only once the outer shape is accepted. If a later entry fails, the events parsed
  // before it remain in `out`, unsorted, so use `out` only after a true result.
  out.clear();
  for (size_t i = 0; i < j.size(); ++i) {
    std::string problem;
    if (!ParseEvent(j[i], out, problem)) {
      error = "event " + std::to_string(i) + ": " + problem;
      return false;
    }
  }
  // Needed because expanded entries can overlap: a tap at 1.0 releases at 1.05, after a press
  // listed next at 1.02. Stable, so that events with equal times keep script order, as in a stroke
  // of duration 0.
  std::stable_sort(out.begin(), out.end(),
                   [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.time < b.time; });
  return true;
}

bool TouchScript::Load(const std::string& path, std::vector<ScriptedEvent>& out, std::string& error) {
  const std::optional<std::string> text = ReadRegularTextFile(path, JsonLimits{}.maxBytes, error);
  if (!text) {
    error = "cannot open the script: " + error;
    return false;
  }
  if (!ParseTouchScript(*text, out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

// The events are neither sorted nor shifted here. They must come in time order, since BeginFrame
// stops at the first one that is not due.
TouchScript::TouchScript(std::vector<ScriptedEvent> events) : events_(std::move(events)) {}

TouchScript& TouchScript::Get() { return RequiredSystem<TouchScript>("TouchScript"); }

void TouchScript::Append(std::vector<ScriptedEvent> events) {
  const double now = Engine::Current().time().unscaledTime;
  // With the clock at 12, an event at 0.5 plays at 12.5.
  for (ScriptedEvent& e : events) e.time += now;
  events_.insert(events_.end(), events.begin(), events.end());
  // Sorts only the pending part. Moving an event across next_ would replay a played one or skip a
  // new one. At equal times the events already pending go first.
  std::stable_sort(events_.begin() + static_cast<long>(next_), events_.end(),
                   [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.time < b.time; });
}

void TouchScript::DropPending() {
  // Played events stay, so next_ now equals the size: finished() turns true and played() keeps its
  // count.
  events_.erase(events_.begin() + static_cast<long>(next_), events_.end());
  // Each release is a copy of the finger's last event, so it lifts where the finger was. It goes
  // straight to Input, without waiting for the script's next frame.
  for (RawTouchEvent held : held_) {
    held.kind = RawTouchEvent::Kind::Up;
    Input::Get().QueueTouch(held);
  }
  held_.clear();
}

void TouchScript::BeginFrame() {
  // The slack absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, and an event at 1.0
  // should still play then.
  const double now = Engine::Current().time().unscaledTime + 1e-9;
  Input& input = Input::Get();
  while (next_ < events_.size() && events_[next_].time <= now) {
    const ScriptedEvent& e = events_[next_++];
    if (e.kind == ScriptedEvent::Kind::Key) {
      input.QueueKey(e.key, e.touch.kind == RawTouchEvent::Kind::Down);
      continue;
    }
    if (e.kind == ScriptedEvent::Kind::Text) {
      input.QueueText(e.key);
      continue;
    }
    input.QueueTouch(e.touch);
    // Replaces the finger's older entry, so held_ has at most one per finger, with its latest
    // position.
    std::erase_if(held_, [&](const RawTouchEvent& h) { return h.fingerId == e.touch.fingerId; });
    if (e.touch.kind != RawTouchEvent::Kind::Up) held_.push_back(e.touch);
  }
}

}  // namespace engine
