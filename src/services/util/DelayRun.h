#pragma once
#include <functional>

#include "engine/core/task.h"

namespace Lumetta::Utils {

// A step-wise task: waits `timer` seconds of scaled game time, then runs
// `callback` if one is given. Start it with Component::StartTask.
engine::Task DelayRun(float timer, std::function<void()> callback);

}  // namespace Lumetta::Utils
