#pragma once
// The bot stroke of an MCGesture level: the digit of the slot that holds
// the right answer, once the templates have loaded.
#include <nlohmann/json.hpp>

#include "SceneFile.h"

namespace digitbot {

// Seconds after the level's begin at which the answer is drawn.
constexpr double MC_ANSWER_TIME = 1.0;

// The slot (0, 1, 2) whose option carries the level's correct gesture,
// after the slot rule; throws when no option does.
int CorrectSlot(const SceneFile& scene);

// The TouchScript events: one stroke of CorrectSlot's digit.
nlohmann::json MCGestureEvents(const SceneFile& scene);

}  // namespace digitbot
