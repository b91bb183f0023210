#pragma once
// The program's set-up for a benchmark's engine on the built package: the
// package folders, the scene types (registered once per process), the
// engine's systems and the package settings. Returns the touch script.
#include <filesystem>

#include "engine/input/touch_script.h"

namespace bench_support {

std::filesystem::path PackageFolder();
engine::TouchScript& SetUpAsTheProgram();
bool QueueBotInput(engine::TouchScript& touches, const std::string& level, std::string& error);

}  // namespace bench_support
