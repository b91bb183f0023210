/*
 * Returns wall-clock milliseconds, which can step back when the device clock is changed.
 */
#include "services/util/TimeStamp.h"

#include <chrono>

namespace Lumetta::Utils {

int64_t GetTimeStamp() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Lumetta::Utils
