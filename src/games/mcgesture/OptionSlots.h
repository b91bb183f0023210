#pragma once
// Which answer text each option slot shows. The language files hold up to
// three answers per quiz under the keys LEVEL_A, LEVEL_B and LEVEL_C; a quiz
// whose correct answer is stored as THREE keeps it under LEVEL_D and shows
// it in the third slot, which then is the correct one (TWO). The game and
// the tool that writes the levels' bot strokes share this rule.
#include <string>
#include <vector>

#include "games/mcgesture/Gestures.h"

namespace MCGestureGame {

struct OptionSlots {
  GESTURES correctGesture = GESTURES::ZERO;  // after the rule: never THREE
  std::vector<std::string> textIds;          // one per slot, at most three
};

// The slots of `optionCount` options (at most three are labelled) for the
// level `levelName` (any case: the keys use it in upper case).
OptionSlots MakeOptionSlots(const std::string& levelName, GESTURES correctGesture, int optionCount);

}  // namespace MCGestureGame
