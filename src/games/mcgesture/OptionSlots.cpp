/*
 * Builds the text keys for the option slots and adjusts the correct sign to match.
 */
#include "games/mcgesture/OptionSlots.h"

#include <algorithm>
#include <cctype>

namespace MCGestureGame {

OptionSlots MakeOptionSlots(const std::string& levelName, GESTURES correctGesture, int optionCount) {
  std::string letters = "ABC";
  OptionSlots slots{correctGesture, {}};
  if (correctGesture == GESTURES::THREE) {
    slots.correctGesture = GESTURES::TWO;
    // For "quiz1" with THREE and three options, the keys are QUIZ1_A, QUIZ1_B and QUIZ1_D, and TWO
    // is correct.
    letters[2] = 'D';
  }
  std::string level = levelName;
  // Taken as unsigned char because toupper is undefined for negative values.
  std::transform(level.begin(), level.end(), level.begin(), [](unsigned char c) { return std::toupper(c); });
  for (int i = 0; i < std::min(optionCount, 3); ++i) slots.textIds.push_back(level + "_" + letters[i]);
  return slots;
}

}  // namespace MCGestureGame
