/*
 * Maps window events one to one onto Input's queues. QueuePlatformInput chooses the queue by event
 * type, and keys pass through KeyName first, so Input deals in names and not in key codes. Nothing
 * is stored here, and calls keep their order within each queue.
 */
#include "engine/input/platform_input.h"

namespace engine {

std::string KeyName(KeyCode key) {
  const auto offset = [key](KeyCode first) { return static_cast<int>(key) - static_cast<int>(first); };
  // Counts from the first letter: KeyCode::C is 2 past A, so 'a' + 2 gives "c". This holds only
  // while KeyCode lists A to Z, and likewise the digits, without gaps and in order.
  if (key >= KeyCode::A && key <= KeyCode::Z) return std::string(1, static_cast<char>('a' + offset(KeyCode::A)));
  if (key >= KeyCode::Digit0 && key <= KeyCode::Digit9)
    return std::string(1, static_cast<char>('0' + offset(KeyCode::Digit0)));
  switch (key) {
    case KeyCode::Space: return "space";
    case KeyCode::Backquote: return "backquote";
    case KeyCode::Escape: return "escape";
    case KeyCode::Return: return "return";
    case KeyCode::Backspace: return "backspace";
    case KeyCode::Tab: return "tab";
    case KeyCode::Delete: return "delete";
    case KeyCode::Left: return "left";
    case KeyCode::Right: return "right";
    case KeyCode::Up: return "up";
    case KeyCode::Down: return "down";
    default: return "";
  }
}

bool QueuePlatformInput(Input& input, const PlatformEvent& event) {
  using T = PlatformEventType;
  using K = RawTouchEvent::Kind;
  switch (event.type) {
    case T::PointerDown: input.QueueTouch({K::Down, event.pointerId, event.position}); return true;
    case T::PointerMove: input.QueueTouch({K::Move, event.pointerId, event.position}); return true;
    case T::PointerUp: input.QueueTouch({K::Up, event.pointerId, event.position}); return true;
    case T::KeyDown:
    case T::KeyUp:
      // Refused before KeyName, which would give an empty name that no query asks for.
      if (event.key == KeyCode::Unknown) return false;
      input.QueueKey(KeyName(event.key), event.type == T::KeyDown);
      return true;
    case T::TextInput: input.QueueText(event.text); return true;
    default: return false;
  }
}

}  // namespace engine
