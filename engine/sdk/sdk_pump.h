#pragma once
// The clock and mailbox of the SDK stand-ins: an engine System that runs,
// at the start of each frame, the calls queued from other threads and the
// calls whose time has come. Stand-ins answer through it so that their
// callbacks reach the game on the main thread a frame or more after the
// request, as the real SDKs do, and in virtual time in tests.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

class SdkPump final : public System {
 public:
  // The pump of the current engine (made at set-up, else throws).
  static SdkPump& Get();

  // Runs `call` on the main thread once `seconds` of unscaled time have
  // passed (0: at the start of the next frame). Main thread only.
  void After(double seconds, std::function<void()> call);
  // Runs `call` on the main thread at the start of the next frame. Any thread.
  void Post(std::function<void()> call);

  // Calls still waiting (timed and posted).
  size_t PendingCount() const;

  void BeginFrame() override;

 private:
  struct TimedCall {
    double due;
    unsigned long long order;  // keeps calls due at the same time in request order
    std::function<void()> call;
  };
  std::vector<TimedCall> timed_;
  unsigned long long nextOrder_ = 0;
  mutable std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace engine
