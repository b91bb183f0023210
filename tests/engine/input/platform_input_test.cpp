/*
 * Checks how window-system events become input. KeyName gives the string a key is asked by, and
 * QueuePlatformInput passes pointer, key and text events to Input and returns whether it took
 * them. What it takes becomes visible after the next Frame, so the tests queue first, run a frame
 * and then look. They add just the Input system to a bare Engine.
 */
#include <gtest/gtest.h>

#include "engine/input/platform_input.h"

using namespace engine;

namespace {

// The defaults let a test name just the fields its event needs. Text is not among them and is set
// afterwards.
PlatformEvent Event(PlatformEventType type, KeyCode key = KeyCode::Unknown, Vec2 position = {0, 0}) {
  PlatformEvent e;
  e.type = type;
  e.key = key;
  e.position = position;
  return e;
}

}  // namespace

TEST(PlatformInput, KeysHaveTheNamesInputIsAskedBy) {
  const std::pair<KeyCode, const char*> names[] = {
      {KeyCode::Space, "space"},
      {KeyCode::Backquote, "backquote"},
      {KeyCode::Escape, "escape"},
      {KeyCode::Return, "return"},
      {KeyCode::Backspace, "backspace"},
      {KeyCode::Tab, "tab"},
      {KeyCode::Delete, "delete"},
      {KeyCode::Left, "left"},
      {KeyCode::Down, "down"},
      {KeyCode::A, "a"},
      {KeyCode::M, "m"},
      {KeyCode::Z, "z"},
      {KeyCode::Digit0, "0"},
      {KeyCode::Digit9, "9"},
      {KeyCode::Unknown, ""},
  };
  // The cast makes a failing key printable, since a scoped enum does not convert to a number by
  // itself.
  for (const auto& [key, name] : names) EXPECT_EQ(KeyName(key), name) << static_cast<int>(key);
}

TEST(PlatformInput, PointerKeyAndTextEventsReachInputOnTheNextFrame) {
  using T = PlatformEventType;
  Engine engine;
  Input& input = *engine.AddSystem(std::make_unique<Input>());
  PlatformEvent typed = Event(T::TextInput);
  typed.text = "hi";
  // All four events are queued before one frame, so the touch, both keys and the text must show up
  // together.
  for (const PlatformEvent& e : {Event(T::PointerDown, KeyCode::Unknown, {40, 50}),
                                 Event(T::KeyDown, KeyCode::Backquote), Event(T::KeyDown, KeyCode::Digit7), typed})
    EXPECT_TRUE(QueuePlatformInput(input, e)) << static_cast<int>(e.type);
  engine.Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, Vec2(40, 50));
  EXPECT_TRUE(input.GetKeyDown("backquote"));
  EXPECT_TRUE(input.GetKeyDown("7"));
  EXPECT_EQ(input.inputString(), "hi");

  EXPECT_TRUE(QueuePlatformInput(input, Event(T::PointerMove, KeyCode::Unknown, {60, 50})));
  EXPECT_TRUE(QueuePlatformInput(input, Event(T::KeyUp, KeyCode::Backquote)));
  engine.Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  // From x = 40 at the press to x = 60 now.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(20, 0));
  EXPECT_TRUE(input.GetKeyUp("backquote"));
  // The 7 went down a frame earlier and had no KeyUp, so it is still held while the backquote is
  // released.
  EXPECT_TRUE(input.GetKey("7"));

  EXPECT_TRUE(QueuePlatformInput(input, Event(T::PointerUp, KeyCode::Unknown, {60, 50})));
  engine.Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST(PlatformInput, OtherEventsAndUnknownKeysAreNotInput) {
  using T = PlatformEventType;
  Engine engine;
  Input& input = *engine.AddSystem(std::make_unique<Input>());
  // These concern the window, not the user's input, so the call must return false.
  for (T type : {T::FocusGained, T::FocusLost, T::Minimized, T::Restored, T::Quit})
    EXPECT_FALSE(QueuePlatformInput(input, Event(type))) << static_cast<int>(type);
  // An unknown key has the empty name. Taking it would record a press under that name, which the
  // check on the empty name below would find.
  EXPECT_FALSE(QueuePlatformInput(input, Event(T::KeyDown, KeyCode::Unknown)));
  engine.Frame();
  EXPECT_FALSE(input.GetKeyDown(""));
  EXPECT_EQ(input.touchCount(), 0);
}
