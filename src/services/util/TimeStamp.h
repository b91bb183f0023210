#pragma once
#include <cstdint>

namespace Lumetta::Utils {

// Milliseconds since 1970-01-01 00:00:00 UTC, truncated toward zero.
int64_t GetTimeStamp();

}  // namespace Lumetta::Utils
