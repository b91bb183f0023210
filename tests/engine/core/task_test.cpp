/*
 * Runs coroutine tasks on the engine's clock and notes the frame number of each step in a Trace,
 * to check when waits end, how one task awaits another and what stops a task. A task is started
 * through a component, which owns it; it runs to its first wait at once and goes on when the test
 * runs further frames. The last two tests cover fixed steps and seeded random numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

class Host : public Component {};

// Starts a task from its first Update, i.e. inside frame 1.
class Starter : public Component {
 public:
  // Set by the test after the component is added; empty means there is nothing to start.
  std::function<Task()> make;
  void Update() override {
    // The exchange empties make before the task starts, so later updates do not start it again.
    if (make) StartTask(std::exchange(make, nullptr)());
  }
};

// The first entry is the frame the task started on, the second the frame it resumed on.
struct Trace {
  std::vector<int64_t> frames;  // frame on which each step ran
  bool finished = false;
};

Task WaitThenMark(WaitAwaiter wait, Trace* trace) {
  trace->frames.push_back(Time::frameCount());
  co_await wait;
  trace->frames.push_back(Time::frameCount());
  trace->finished = true;
}

}  // namespace

// Each awaitable, started on frame 1 at 60 fps, must resume on an exact frame.
TEST(Tasks, AwaitablesResumeOnExactFrame) {
  struct Case {
    const char* name;
    std::function<WaitAwaiter()> make;
    int64_t resumeFrame;
  };
  bool flag = false;
  // The expected frames count from frame 1 at 60 frames a second: 2 s is 120 frames, so 121, and
  // 0.5 s is 30 frames, so 31. End of frame resumes within frame 1 itself.
  const Case cases[] = {
      {"next frame", [] { return NextFrame(); }, 2},
      {"end of frame", [] { return EndOfFrame(); }, 1},
      {"2 scaled seconds", [] { return WaitForSeconds(2); }, 121},
      {"0.5 real seconds", [] { return WaitForSecondsRealtime(0.5f); }, 31},
      {"zero seconds waits a frame", [] { return WaitForSeconds(0); }, 2},
      {"until flag", [&] { return WaitUntil([&] { return flag; }); }, 10},
      {"while not flag", [&] { return WaitWhile([&] { return !flag; }); }, 10},
  };
  for (const Case& c : cases) {
    Engine engine;
    flag = false;
    Starter* host = GameObject::Create("host")->AddComponent<Starter>();
    Trace trace;
    // This lambda calls a coroutine but is not one. The coroutine keeps its own copies of its
    // parameters, so the function object may die once the task has started.
    host->make = [&] { return WaitThenMark(c.make(), &trace); };
    engine.Frame();
    EXPECT_EQ(trace.frames.at(0), 1);
    // The bound lies above the longest case, 121 frames, so a wait that never ends fails the test
    // instead of hanging it.
    for (int i = 0; i < 200 && !trace.finished; ++i) {
      // Set between frames 9 and 10, so frame 10 is the first that can see the flag.
      if (Time::frameCount() == 9) flag = true;
      engine.Frame();
    }
    ASSERT_TRUE(trace.finished) << c.name;
    EXPECT_EQ(trace.frames[1], c.resumeFrame) << c.name;
  }
}

TEST(Tasks, ScaledWaitFollowsTimeScale) {
  Engine engine;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  Trace trace;
  engine.Frame();
  Time::SetTimeScale(0.5f);
  host->StartTask(WaitThenMark(WaitForSeconds(1), &trace));
  engine.RunFrames(200);
  ASSERT_TRUE(trace.finished);
  // Each frame adds 1/120 of a scaled second, so the wait takes 120 frames after frame 1.
  EXPECT_EQ(trace.frames[1], 121) << "1 scaled second at half speed is 2 real seconds";
}

Task Child(Trace* t) {
  co_await NextFrame();
  t->frames.push_back(Time::frameCount());
  co_await NextFrame();
  t->frames.push_back(Time::frameCount());
}

Task Parent(Trace* t) {
  // The child runs as part of this task. Started after frame 1, it resumes on frames 2 and 3, and
  // the parent carries on within frame 3. The minus sign marks the parent's entry in the shared
  // list.
  co_await Child(t);
  t->frames.push_back(-Time::frameCount());  // parent goes on in the child's last frame
  t->finished = true;
}

TEST(Tasks, AwaitingAnotherTaskRunsItToItsEnd) {
  Engine engine;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  Trace trace;
  engine.Frame();
  host->StartTask(Parent(&trace));
  engine.RunFrames(5);
  EXPECT_TRUE(trace.finished);
  EXPECT_EQ(trace.frames, (std::vector<int64_t>{2, 3, -3}));
}

// Lives inside a coroutine as a local, so its destructor shows that the coroutine's frame was
// really destroyed.
struct Guard {
  bool* destroyed;
  ~Guard() { *destroyed = true; }
};

// Has no end of its own; it can be ended just from outside.
Task Forever(int* steps, bool* destroyed) {
  Guard g{destroyed};
  for (;;) {
    ++*steps;
    co_await NextFrame();
  }
}

TEST(Tasks, TaskDiesWithOwnerOrWhenStopped) {
  enum class Ending { DestroyOwner, DestroyObject, Deactivate, Stop };
  for (Ending ending : {Ending::DestroyOwner, Ending::DestroyObject, Ending::Deactivate, Ending::Stop}) {
    Engine engine;
    GameObject* go = GameObject::Create("host");
    Host* host = go->AddComponent<Host>();
    int steps = 0;
    bool destroyed = false;
    TaskHandle handle = host->StartTask(Forever(&steps, &destroyed));
    engine.RunFrames(3);
    // One step inside StartTask and one in each of the three frames.
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(handle.IsRunning());
    switch (ending) {
      case Ending::DestroyOwner: GameObject::Destroy(host); break;
      case Ending::DestroyObject: GameObject::Destroy(go); break;
      case Ending::Deactivate: go->SetActive(false); break;
      case Ending::Stop: host->StopTask(handle); break;
    }
    engine.RunFrames(3);
    // Stopping or deactivating ends the task at once, so the count stays at 4. Destruction waits
    // for the end of the next frame, which allows a fifth step.
    EXPECT_EQ(steps, ending == Ending::Stop || ending == Ending::Deactivate ? 4 : 5)
        << "a destroyed owner still finishes the frame it was destroyed in";
    EXPECT_TRUE(destroyed) << "the coroutine frame is freed";
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(engine.tasks().Count(), 0u);
  }
}

Task Throws() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

TEST(Tasks, ExceptionEndsOnlyThatTask) {
  Engine engine;
  std::vector<std::string> errors;
  SetLogSink([&](LogLevel l, const std::string& m) {
    if (l == LogLevel::Error) errors.push_back(m);
  });
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  int steps = 0;
  bool destroyed = false;
  host->StartTask(Throws());
  host->StartTask(Forever(&steps, &destroyed));
  engine.RunFrames(3);
  // The sink refers to the local errors vector, so it is removed before the assertion below can
  // leave the test early.
  SetLogSink({});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  // Throws was started first and fails on the second frame; Forever still gets its first step and
  // all three frames.
  EXPECT_EQ(steps, 4);
}

TEST(Time, FixedStepsFollowTheAccumulator) {
  Engine engine(EngineSettings{.fps = 60, .fixedDeltaTime = 0.02});
  struct Stepper : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  Stepper* s = GameObject::Create("s")->AddComponent<Stepper>();
  engine.RunFrames(60);
  // 1 s of frames holds 50 steps of 0.02 s; the first frame's Start comes
  // before its first step, so all 50 are seen.
  EXPECT_EQ(s->steps, 50);
  EXPECT_NEAR(engine.time().time, 1.0, 1e-9);
}

TEST(Random, RangesStayInBoundsAndRepeatForASeed) {
  Random a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    const int x = a.Range(3, 6);
    EXPECT_GE(x, 3);
    EXPECT_LT(x, 6);
    EXPECT_EQ(x, b.Range(3, 6));
    const int y = a.RangeInclusive(-2, 2);
    EXPECT_GE(y, -2);
    EXPECT_LE(y, 2);
    // The result is dropped, but the call keeps b in step with a. Both generators must make the
    // same draws in the same order for the comparison to hold.
    b.RangeInclusive(-2, 2);
    const float f = a.Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    // A float range may reach its upper bound, while the int Range above stops short of it.
    EXPECT_LE(f, 2.0f);
    b.Range(1.0f, 2.0f);
  }
  EXPECT_EQ(a.Range(5, 5), 5) << "empty range gives min";
}
