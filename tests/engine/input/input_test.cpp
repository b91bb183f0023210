/*
 * Feeds raw touches and JSON touch scripts to the engine and checks what Input reports frame by
 * frame. Queued touches show up on the next Frame, and a finger shows one phase per frame, so
 * events that arrive together are spread over the following frames. Scripts are parsed into timed
 * events, appended to TouchScript and played when the engine's clock reaches their times. Parsing
 * and loading report failure through a return value and an error text, and those tests need no
 * engine.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/input/touch_script.h"
#include "engine/setup/engine_systems.h"

using namespace engine;

TEST(Input, TouchPhasesFollowTheEvents) {
  EngineWithSystems engine;
  Input& input = Input::Get();
  using K = RawTouchEvent::Kind;
  // One frame of the sequence: the events queued before it, then what Input must report after it.
  // The steps share one engine, so each depends on the state the earlier ones left. Where count is
  // 0, phase and delta are fillers and are not checked.
  struct Step {
    std::vector<RawTouchEvent> events;
    int count;
    TouchPhase phase;
    Vec2 delta;
  } steps[] = {
      {{{K::Down, 0, {10, 10}}}, 1, TouchPhase::Began, {0, 0}},
      {{}, 1, TouchPhase::Stationary, {0, 0}},
      {{{K::Move, 0, {15, 10}}, {K::Move, 0, {20, 12}}}, 1, TouchPhase::Moved, {10, 2}},
      {{{K::Up, 0, {20, 12}}}, 1, TouchPhase::Ended, {0, 0}},
      {{}, 0, TouchPhase::Began, {0, 0}},
      // Press and release within one frame: the press is seen first.
      {{{K::Down, 0, {5, 5}}, {K::Up, 0, {5, 5}}}, 1, TouchPhase::Began, {0, 0}},
      {{}, 1, TouchPhase::Ended, {0, 0}},
      {{}, 0, TouchPhase::Began, {0, 0}},
      // A whole stroke within one frame: the press where it happened, then
      // the moves as one drag, then the release, each in its own frame.
      {{{K::Down, 0, {30, 30}}, {K::Move, 0, {40, 30}}, {K::Move, 0, {50, 35}}, {K::Up, 0, {50, 35}}},
       1,
       TouchPhase::Began,
       {0, 0}},
      {{}, 1, TouchPhase::Moved, {20, 5}},
      {{}, 1, TouchPhase::Ended, {0, 0}},
      {{}, 0, TouchPhase::Began, {0, 0}},
      // Moves and the release in one frame: the moves are seen first.
      {{{K::Down, 0, {30, 30}}}, 1, TouchPhase::Began, {0, 0}},
      {{{K::Move, 0, {34, 30}}, {K::Up, 0, {36, 30}}}, 1, TouchPhase::Moved, {4, 0}},
      {{}, 1, TouchPhase::Ended, {2, 0}},
      {{}, 0, TouchPhase::Began, {0, 0}},
      // A move queued after the release of the same finger does not revive it.
      {{{K::Down, 0, {1, 1}}}, 1, TouchPhase::Began, {0, 0}},
      {{{K::Up, 0, {3, 1}}, {K::Move, 0, {9, 9}}}, 1, TouchPhase::Ended, {2, 0}},
  };
  int i = 0;
  for (const Step& s : steps) {
    // The whole batch goes in before a single frame, which is how several events come to share one
    // frame.
    for (const RawTouchEvent& e : s.events) input.QueueTouch(e);
    engine.Frame();
    // Fatal, because GetTouch(0) below needs a touch to be there.
    ASSERT_EQ(input.touchCount(), s.count) << "step " << i;
    if (s.count) {
      EXPECT_EQ(input.GetTouch(0).phase, s.phase) << "step " << i;
      // Moves within a frame add up: from (10, 10) through (15, 10) to (20, 12) is (10, 2). A
      // release that lands elsewhere counts as well: after a move to (34, 30), lifting at (36, 30)
      // ends with (2, 0).
      EXPECT_EQ(input.GetTouch(0).deltaPosition, s.delta) << "step " << i;
    }
    ++i;
  }
}

TEST(TouchScriptTest, ReplaysOnTheVirtualClock) {
  EngineWithSystems engine;
  std::vector<ScriptedEvent> events;
  std::string error;
  ASSERT_TRUE(ParseTouchScript(R"([{"t": 0.5, "stroke": [[0, 0], [10, 0], [20, 0]], "duration": 0.5},
                                   {"t": 2, "key": "space"}])",
                               events, error))
      << error;
  TouchScript::Get().Append(events);
  Input& input = Input::Get();
  std::vector<std::pair<int64_t, TouchPhase>> seen;
  bool spaceSeen = false;
  // At 60 frames a second this is 2.5 s, long enough to pass the key press at 2 s, frame 120.
  for (int f = 0; f < 150; ++f) {
    engine.Frame();
    // One entry for each frame with a touch, so the first must be the press and the last the
    // release.
    if (input.touchCount()) seen.emplace_back(Time::frameCount(), input.GetTouch(0).phase);
    // Collected over all frames, since the key's exact frame does not matter here.
    spaceSeen |= input.GetKeyDown("space");
  }
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), std::make_pair(int64_t{30}, TouchPhase::Began)) << "0.5 s at 60 fps is frame 30";
  // The last point (1 s, frame 60) is dragged to; the release comes a frame later.
  EXPECT_EQ(seen.back(), std::make_pair(int64_t{61}, TouchPhase::Ended));
  EXPECT_TRUE(spaceSeen);
}

TEST(TouchScriptTest, TypedTextArrivesInItsFrameOnlyAndInOrder) {
  EngineWithSystems engine;
  std::vector<ScriptedEvent> events;
  std::string error;
  // Two texts with the same time must join in script order. The last one is a character of more
  // than one byte in UTF-8 and must arrive whole.
  ASSERT_TRUE(ParseTouchScript(R"([{"t": 0.5, "text": "hide"}, {"t": 0.5, "text": "_hud"}, {"t": 1, "text": "é"}])",
                               events, error))
      << error;
  TouchScript::Get().Append(events);
  std::vector<std::pair<int64_t, std::string>> typed;
  for (int f = 0; f < 90; ++f) {
    engine.Frame();
    // Notes each frame that has text. The exact comparison below therefore also fails if text
    // lingers into a later frame or comes twice.
    if (!Input::Get().inputString().empty()) typed.emplace_back(Time::frameCount(), Input::Get().inputString());
  }
  EXPECT_EQ(typed, (std::vector<std::pair<int64_t, std::string>>{{30, "hide_hud"}, {60, "é"}}));
}

TEST(TouchScriptTest, BadScriptsNameTheEvent) {
  // The expected text is a part of the message, so the message may say more. Events are numbered
  // from 0, and a good event before the bad one still counts: a missing time in the second entry
  // is reported as event 1.
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"[{\"t\": 1, \"tap\": [1]}]", "event 0: \"tap\" needs [x, y]"},
      {"[{\"t\": 1, \"tap\": [1, 2]}, {\"down\": [1, 2]}]", "event 1: needs a time"},
      {"[{\"t\": 1, \"wiggle\": 3}]", "event 0: needs one of"},
      {"{\"x\": 1}", "expected a list of timed events"},
      {"[", "not valid JSON"},
      // Members of the wrong type are refused, not guessed or thrown.
      {R"([{"t": 0.1, "tap": [1, 1], "finger": "a"}])", "event 0: \"finger\" needs a whole number"},
      {R"([{"t": 0.1, "tap": [1, 1], "finger": null}])", "event 0: \"finger\" needs a whole number"},
      {R"([{"t": 0.1, "tap": [1, 1], "finger": 1.5}])", "event 0: \"finger\" needs a whole number"},
      {R"([{"t": 0.1, "tap": [1, 1], "finger": 4294967296}])", "event 0: \"finger\" needs a whole number"},
      {R"([{"t": 0, "tap": [1, 1]}, {"t": 1, "stroke": [[0, 0]], "duration": "x"}])", "event 1: \"duration\" needs"},
      {R"([{"t": 1, "stroke": [[0, 0]], "duration": null}])", "event 0: \"duration\" needs"},
      {R"([{"t": 1, "stroke": [[0, 0], [1, 1]], "duration": -1}])", "event 0: \"duration\" needs"},
      {R"([{"t": 1, "key": 5}])", "event 0: \"key\" needs"},
  };
  // The finger number 4294967296 is 2 to the power 32. Cut down to 32 bits it would turn into
  // finger 0, so it has to be refused before any narrowing.
  for (const Case& c : cases) {
    std::vector<ScriptedEvent> events;
    std::string error;
    EXPECT_FALSE(ParseTouchScript(c.text, events, error)) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

// Files that cannot be scripts are refused at once, without reading them:
// an endless device, a FIFO nobody writes, a folder, a huge sparse file.
TEST(TouchScriptTest, LoadRefusesFilesThatAreNotScripts) {
  // The process id keeps test runs that happen side by side out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("touch_script_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path fifo = folder / "fifo.json", sparse = folder / "sparse.json";
  // A plain open for reading on a FIFO blocks until someone opens it for writing, so a loader that
  // did that would hang here.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Creates the empty file, because resize_file needs one that exists.
  std::ofstream(sparse).close();
  // Grows the file to 1 GiB without writing its contents. 1 << 30 is 1073741824, the size the
  // error message must name.
  std::filesystem::resize_file(sparse, 1u << 30);
  struct Case {
    std::string path;
    const char* expected;
  } cases[] = {
      {"/dev/zero", "not a regular file"},
      {fifo.string(), "not a regular file"},
      {folder.string(), "not a regular file"},
      {sparse.string(), "1073741824 bytes, more than"},
      {(folder / "missing.json").string(), "cannot open the script"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptedEvent> events;
    std::string error;
    EXPECT_FALSE(TouchScript::Load(c.path, events, error)) << c.path;
    // The text is checked as well as the refusal, so a path turned down for another reason does
    // not pass.
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
  std::filesystem::remove_all(folder);
}

TEST(TouchScriptTest, DropPendingLiftsHeldFingersAndForgetsTheRest) {
  EngineWithSystems engine;
  std::vector<ScriptedEvent> events;
  std::string error;
  // The stroke begins at 0.1 s, frame 6, and would last until 1.1 s, frame 66; the tap would come
  // at 2 s, frame 120.
  ASSERT_TRUE(ParseTouchScript(R"([{"t": 0.1, "stroke": [[0, 0], [10, 0]], "duration": 1.0}, {"t": 2, "tap": [5, 5]}])",
                               events, error));
  TouchScript* script = &TouchScript::Get();
  script->Append(events);
  Input& input = Input::Get();
  engine.RunFrames(12);  // the stroke's finger is down
  ASSERT_EQ(input.touchCount(), 1);
  // Called in the middle of the stroke. The finger does not just vanish: the next frame still
  // reports it, as Ended, so whatever follows the touch sees it finish.
  script->DropPending();
  engine.Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended) << "the held finger is lifted";
  // Runs well past frame 120, where the tap would have come.
  engine.RunFrames(200);
  EXPECT_TRUE(script->finished());
  EXPECT_EQ(input.touchCount(), 0) << "the dropped tap never comes";
}
