#pragma once
// Desktop stand-in of the maker's ringer-mode detector. The desktop has no
// ringer: the mode is "normal" until a test or the console sets another.
// While listening, every change is reported through ModeChanged.
#include <string>

#include "engine/core/event.h"

namespace Lumetta::SDK {

class MuteDetector {
 public:
  static constexpr const char* NORMAL = "normal";

  void Setup() { mode_ = NORMAL; }
  void StartListening() { listening_ = true; }
  void StopListening() { listening_ = false; }
  bool IsListening() const { return listening_; }
  const std::string& GetSoundMode() const { return mode_; }

  // Changes the mode; reported when listening and the mode differs.
  void SetSoundMode(const std::string& mode);

  engine::Event<const std::string&> ModeChanged;

 private:
  std::string mode_ = NORMAL;
  bool listening_ = false;
};

}  // namespace Lumetta::SDK
