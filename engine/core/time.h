#pragma once
// Frame time and the clocks that drive it. All times are in seconds.
#include <cstdint>
#include <memory>

namespace engine {

// A source of real time. The engine asks it once per frame.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the clock was made.
  virtual double Now() = 0;
  // Called once at the start of each frame; a virtual clock advances here.
  virtual void BeginFrame() {}
};

// Wall-clock time (std::chrono::steady_clock).
std::unique_ptr<Clock> MakeRealClock();
// A clock that advances by exactly 1/fps each frame, for headless runs and
// tests: "two seconds later" is frame 120 at 60 fps, and takes microseconds.
std::unique_ptr<Clock> MakeVirtualClock(double fps);

// The engine's time values for the current frame.
struct TimeState {
  double time = 0;               // scaled seconds since start
  double unscaledTime = 0;       // unscaled seconds since start
  double deltaTime = 0;          // scaled seconds of this frame (fixed step inside physics hooks)
  double unscaledDeltaTime = 0;  // unscaled seconds of this frame
  double fixedDeltaTime = 0.02;  // seconds per physics step
  double fixedTime = 0;          // scaled seconds simulated by physics steps
  double timeScale = 1;          // 0 pauses scaled time
  double realtimeSinceStartup = 0;
  double maximumDeltaTime = 1.0 / 3.0;  // a longer frame is clamped to this
  int64_t frameCount = 0;               // frames begun so far
  int targetFrameRate = 60;             // the real-time runner sleeps to keep this
  bool inFixedStep = false;
};

// Read access for game code: engine::Time::deltaTime() and so on.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
float time();
float unscaledTime();
float timeScale();
void SetTimeScale(float scale);
double realtimeSinceStartup();
int64_t frameCount();
}  // namespace Time

}  // namespace engine
