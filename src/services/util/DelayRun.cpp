/*
 * Holds the callback by value in the suspended task until the wait ends.
 */
#include "services/util/DelayRun.h"

namespace Lumetta::Utils {

engine::Task DelayRun(float timer, std::function<void()> callback) {
  co_await engine::WaitForSeconds(timer);
  if (callback) callback();
}

}  // namespace Lumetta::Utils
