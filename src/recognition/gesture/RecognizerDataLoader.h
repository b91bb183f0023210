#pragma once
// Loading a gesture template file shipped in the package's data folder.
#include <functional>
#include <string>

#include "engine/core/task.h"
#include "recognition/gesture/RecognizerData.h"

namespace Lumetta {

// Step-wise task: reads `fileName` from the package data folder, reads it as
// a RecognizerData and passes it to `onLoaded` (a game's OnDataLoaded).
// Start it with Component::StartTask; `onLoaded` runs on a later frame. Any
// failure ends the load with an error logged under "[Lumetta]": a missing
// or empty file or bytes that are not a RecognizerData (`onLoaded` is not
// called), or an exception thrown by `onLoaded`, such as a bad template
// line (what it did before the throw stays done).
engine::Task LoadRecognizerData(std::string fileName, std::function<void(const RecognizerData&)> onLoaded);

}  // namespace Lumetta
