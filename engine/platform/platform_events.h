#pragma once
// The platform's events in the engine's own terms: what a window or a phone
// reports (a pointer pressed, moved and lifted, keys, typed text, focus, the
// app sent to the background and back, quit), with no platform's names in
// them. A platform back end (the SDL window) implements EventPump; Input
// turns the pointer, key and text events into touches and key state
// (engine/input/platform_input.h).
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// The keys the engine names; a platform maps its own key codes onto these
// (Unknown for the rest).
enum class KeyCode {
  Unknown,
  Space,
  Backquote,
  Escape,
  Return,
  Backspace,
  Tab,
  Delete,
  Left,
  Right,
  Up,
  Down,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
};

enum class PlatformEventType {
  PointerDown,
  PointerMove,
  PointerUp,  // a finger, or the mouse's left button (move only while pressed)
  KeyDown,
  KeyUp,  // no repeats while a key is held
  TextInput,
  FocusGained,
  FocusLost,
  Minimized,
  Restored,  // the app goes to the background / comes back
  Quit,
};

struct PlatformEvent {
  PlatformEventType type = PlatformEventType::Quit;
  int pointerId = 0;  // the mouse is pointer 0
  Vec2 position{0};   // logical screen pixels from the lower-left corner
  KeyCode key = KeyCode::Unknown;
  std::string text;  // UTF-8 text of a text input event

  bool operator==(const PlatformEvent&) const = default;
};

// The event source of a platform window.
class EventPump {
 public:
  virtual ~EventPump() = default;
  // The events since the last call, in order.
  virtual std::vector<PlatformEvent> PollEvents() = 0;
};

}  // namespace engine
