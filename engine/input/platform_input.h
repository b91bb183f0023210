#pragma once
// The platform's events as input: a pointer's press, moves and release become
// a touch with the pointer's id, keys become the key names Input is asked
// by, typed text is queued as typed. Like every raw event they take effect
// at the start of the next frame's input step.
#include <string>

#include "engine/input/input.h"
#include "engine/platform/platform_events.h"

namespace engine {

// The name Input knows a key by: "space", "backquote", "escape", "return",
// "backspace", "tab", "delete", "left", "right", "up", "down", letters and
// digits as themselves ("a", "7"); empty for Unknown.
std::string KeyName(KeyCode key);

// Queues a pointer, key or text event into `input`; false (nothing queued)
// for the other events (focus, background, quit) and for Unknown keys.
bool QueuePlatformInput(Input& input, const PlatformEvent& event);

}  // namespace engine
