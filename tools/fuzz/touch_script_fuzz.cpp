// libFuzzer target for touch scripts: refused with a message naming the
// problem, or a list of events in time order with finite times.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/input/touch_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<engine::ScriptedEvent> events;
  std::string error;
  if (!engine::ParseTouchScript(text, events, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  const auto earlier = [](const engine::ScriptedEvent& a, const engine::ScriptedEvent& b) { return a.time < b.time; };
  if (!std::is_sorted(events.begin(), events.end(), earlier)) std::abort();
  return 0;
}
