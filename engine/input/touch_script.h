#pragma once
// Scripted touches for headless runs, replayed on the engine's clock.
// A script is a JSON list of timed events (t in seconds of unscaled time
// since the start; positions in screen pixels, origin bottom left):
//   [{"t": 0.5, "down": [360, 640]}, {"t": 0.6, "move": [380, 660]},
//    {"t": 0.7, "up": [380, 660]},
//    {"t": 1.0, "tap": [100, 200]},
//    {"t": 2.0, "stroke": [[100, 100], [200, 150], [300, 100]], "duration": 0.5},
//    {"t": 3.0, "key": "space"}, {"t": 3.5, "text": "help"}]
// "finger" (default 0) picks the touch id. An object {"events": [...]} is
// accepted too.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace engine {

struct ScriptedEvent {
  double time = 0;
  enum class Kind { Touch, Key, Text } kind = Kind::Touch;
  RawTouchEvent touch{RawTouchEvent::Kind::Down};
  std::string key;  // a key's name, or the typed text
};

// Parses a script; on bad input returns false with a message naming the
// event index and the problem.
bool ParseTouchScript(const std::string& text, std::vector<ScriptedEvent>& out, std::string& error);

class TouchScript final : public System {
 public:
  explicit TouchScript(std::vector<ScriptedEvent> events);
  // The touch script of the current engine, made empty at set-up (before
  // the input system, so its touches count in the frame they are played);
  // throws when missing. Scripts and the level bot Append to it.
  static TouchScript& Get();
  // Reads the file; false with `error` set when it cannot be used.
  static bool Load(const std::string& path, std::vector<ScriptedEvent>& out, std::string& error);

  // Adds more events (times relative to now).
  void Append(std::vector<ScriptedEvent> events);
  // Drops the events not played yet and lifts any finger a dropped event
  // would have lifted, so a new script starts from a clear screen.
  void DropPending();
  bool finished() const { return next_ >= events_.size(); }
  size_t played() const { return next_; }
  void BeginFrame() override;

 private:
  std::vector<ScriptedEvent> events_;
  size_t next_ = 0;
  std::vector<RawTouchEvent> held_;  // fingers down after the events played so far
};

}  // namespace engine
