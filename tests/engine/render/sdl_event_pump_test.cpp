// SDL's events read into the engine's platform events, without a window:
// events are pushed onto SDL's queue and read back through the pump.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/render/sdl_event_pump.h"
#include "tests/engine/render/sdl_test_events.h"

namespace engine {
namespace {

// Small builders make the two sides of a table: zeroed SDL events with only the fields a row needs
// set, and the PlatformEvents they should become. A single test walks the table and gives each row
// a new pump and an emptied queue, so a button held in one row cannot carry into the next. The
// fixture starts SDL's event subsystem first, because the queue calls depend on it, and shuts it
// down afterwards. Results are compared in order, first by count and then field by field.
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// SDL keeps typed text in a fixed array inside the event, so the string is copied in. SDL_strlcpy
// cuts what does not fit and still ends it with a zero byte.
SDL_Event Text(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
  return e;
}

// SDL reports every window change under the one type SDL_WINDOWEVENT; `event` carries the
// SDL_WINDOWEVENT_* kind that tells them apart.
SDL_Event Window(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

SDL_Event Quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return e;
}

// The position is the one expected after the pump's mapping: a press pushed at (10, 20) is
// expected at (10, 980).
PlatformEvent Pointer(PlatformEventType type, float x, float y) {
  PlatformEvent e;
  e.type = type;
  e.position = {x, y};
  return e;
}

PlatformEvent KeyEvent(PlatformEventType type, KeyCode key) {
  PlatformEvent e;
  e.type = type;
  e.key = key;
  return e;
}

PlatformEvent Plain(PlatformEventType type, std::string text = "") {
  PlatformEvent e;
  e.type = type;
  e.text = std::move(text);
  return e;
}

// `expected` may be shorter than `pushed`, since some events are dropped; an empty list means that
// nothing may come out.
struct Case {
  const char* what;
  std::vector<SDL_Event> pushed;
  std::vector<PlatformEvent> expected;
};

class SdlEventPumpTest : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without an event queue.
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
};

TEST_F(SdlEventPumpTest, TranslatesEachSdlEventIntoItsPlatformEvent) {
  using T = PlatformEventType;
  // Window coordinates are top-down; the pump's mapping here flips them in
  // a 1000-pixel-high window.
  const Case cases[] = {
      {"the left button is pointer 0, moves count only while it is held",
       {MouseEvent(SDL_MOUSEMOTION, 1, 1), MouseEvent(SDL_MOUSEBUTTONDOWN, 10, 20), MouseEvent(SDL_MOUSEMOTION, 30, 40),
        MouseEvent(SDL_MOUSEBUTTONUP, 30, 40), MouseEvent(SDL_MOUSEMOTION, 50, 50)},
       {Pointer(T::PointerDown, 10, 980), Pointer(T::PointerMove, 30, 960), Pointer(T::PointerUp, 30, 960)}},
      {"other buttons are no pointer",
       {MouseEvent(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), MouseEvent(SDL_MOUSEMOTION, 6, 6),
        MouseEvent(SDL_MOUSEBUTTONUP, 6, 6, SDL_BUTTON_RIGHT)},
       {}},
      {"a release without a press is dropped", {MouseEvent(SDL_MOUSEBUTTONUP, 5, 5)}, {}},
      {"named keys, letters and digits, pressed and released",
       {Key(SDL_KEYDOWN, SDLK_BACKQUOTE), Key(SDL_KEYUP, SDLK_BACKQUOTE), Key(SDL_KEYDOWN, SDLK_SPACE),
        Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_RETURN), Key(SDL_KEYDOWN, SDLK_BACKSPACE),
        Key(SDL_KEYDOWN, SDLK_a), Key(SDL_KEYDOWN, SDLK_z), Key(SDL_KEYDOWN, SDLK_0), Key(SDL_KEYDOWN, SDLK_9),
        Key(SDL_KEYDOWN, SDLK_LEFT)},
       {KeyEvent(T::KeyDown, KeyCode::Backquote), KeyEvent(T::KeyUp, KeyCode::Backquote),
        KeyEvent(T::KeyDown, KeyCode::Space), KeyEvent(T::KeyDown, KeyCode::Escape),
        KeyEvent(T::KeyDown, KeyCode::Return), KeyEvent(T::KeyDown, KeyCode::Backspace),
        KeyEvent(T::KeyDown, KeyCode::A), KeyEvent(T::KeyDown, KeyCode::Z), KeyEvent(T::KeyDown, KeyCode::Digit0),
        KeyEvent(T::KeyDown, KeyCode::Digit9), KeyEvent(T::KeyDown, KeyCode::Left)}},
      {"a held key's repeats are dropped; keys the engine does not name are Unknown",
       {Key(SDL_KEYDOWN, SDLK_a, 1), Key(SDL_KEYDOWN, SDLK_F5)},
       {KeyEvent(T::KeyDown, KeyCode::Unknown)}},
      {"typed text", {Text("h\xc3\xa9")}, {Plain(T::TextInput, "h\xc3\xa9")}},
      {"focus, minimising, restoring and quit",
       {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED),
        Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_MOVED), Quit()},
       {Plain(T::FocusLost), Plain(T::Minimized), Plain(T::Restored), Plain(T::FocusGained), Plain(T::Quit)}},
  };
  for (const Case& c : cases) {
    SdlEventPump pump([](int x, int y) { return Vec2(x, 1000 - y); });
    // Flushed after the pump is built and before the row is pushed, so events already waiting in
    // the queue are not counted as the row's.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // The loop variable is a copy because SDL_PushEvent takes a non-const pointer. It returns 1
    // when the event was queued, 0 when a filter dropped it and a negative value on error.
    for (SDL_Event e : c.pushed) ASSERT_EQ(SDL_PushEvent(&e), 1) << c.what << ": " << SDL_GetError();
    // One call has to return the translation of the whole row.
    const std::vector<PlatformEvent> events = pump.PollEvents();
    // Fatal, because the loop below indexes both lists with the same i.
    ASSERT_EQ(events.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < events.size(); ++i) {
      // All four fields are compared for every type, so a key event with a stray position or text
      // fails too.
      EXPECT_EQ(events[i].type, c.expected[i].type) << c.what << ", event " << i;
      EXPECT_EQ(events[i].position, c.expected[i].position) << c.what << ", event " << i;
      EXPECT_EQ(events[i].key, c.expected[i].key) << c.what << ", event " << i;
      EXPECT_EQ(events[i].text, c.expected[i].text) << c.what << ", event " << i;
    }
  }
}

}  // namespace
}  // namespace engine
