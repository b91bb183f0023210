/*
 * Holds two queues, one timed and used by the main thread, one posted and guarded by a mutex, and
 * empties what is ready at the start of a frame. Posted calls run first, then the timed ones by
 * due time and request order.
 */
#include "engine/sdk/sdk_pump.h"

#include <algorithm>

#include "engine/core/required_system.h"

namespace engine {

SdkPump& SdkPump::Get() { return RequiredSystem<SdkPump>("SdkPump"); }

void SdkPump::After(double seconds, std::function<void()> call) {
  // A call made during frame N is never due before frame N + 1.
  const double now = Engine::Current().time().unscaledTime;
  timed_.push_back({now + std::max(0.0, seconds), nextOrder_++, std::move(call)});
}

void SdkPump::Post(std::function<void()> call) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(call));
}

size_t SdkPump::PendingCount() const {
  std::lock_guard lock(postedMutex_);
  return timed_.size() + posted_.size();
}

void SdkPump::BeginFrame() {
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(postedMutex_);
    // Swapped out under the lock and run after it is released, so a call may itself use Post
    // without deadlocking.
    posted.swap(posted_);
  }
  for (auto& call : posted) call();

  // Calls added while these run wait for a later frame.
  const double now = Engine::Current().time().unscaledTime;
  std::vector<TimedCall> due;
  std::erase_if(timed_, [&](TimedCall& c) {
    if (c.due > now + 1e-9) return false;
    due.push_back(std::move(c));
    return true;
  });
  std::sort(due.begin(), due.end(),
            [](const TimedCall& a, const TimedCall& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (auto& c : due) c.call();
}

}  // namespace engine
