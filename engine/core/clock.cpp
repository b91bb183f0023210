#include <chrono>

#include "engine/core/time.h"

namespace engine {
namespace {

class RealClock final : public Clock {
 public:
  double Now() override { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double fps) : fps_(fps) {}
  // Time is frames / fps, computed afresh each frame so it never drifts:
  // frame 120 at 60 fps is exactly 2.0 seconds.
  double Now() override { return static_cast<double>(frames_) / fps_; }
  void BeginFrame() override { ++frames_; }

 private:
  double fps_;
  int64_t frames_ = 0;
};

}  // namespace

std::unique_ptr<Clock> MakeRealClock() { return std::make_unique<RealClock>(); }
std::unique_ptr<Clock> MakeVirtualClock(double fps) { return std::make_unique<VirtualClock>(fps); }

}  // namespace engine
