// The slot rule: which answer text each slot shows, and which slot is right.
#include <gtest/gtest.h>

#include "games/mcgesture/OptionSlots.h"

namespace {

using MCGestureGame::GESTURES;
using MCGestureGame::MakeOptionSlots;

TEST(MCGestureSlots, TheThirdSlotShowsTheDAnswerWhenTheStoredAnswerIsThree) {
  // One call's input and expected result; the length of ids is also the number of slots that get a
  // label.
  struct Case {
    GESTURES stored;
    int options;
    GESTURES correct;
    std::vector<std::string> ids;
  };
  // A stored THREE makes TWO the right slot even with two options, where no third label exists to
  // change from C to D. Five options are cut to three labels, and none gives an empty list.
  const Case cases[] = {
      {GESTURES::ZERO, 3, GESTURES::ZERO, {"MCGESTURE_2_A", "MCGESTURE_2_B", "MCGESTURE_2_C"}},
      {GESTURES::ONE, 3, GESTURES::ONE, {"MCGESTURE_2_A", "MCGESTURE_2_B", "MCGESTURE_2_C"}},
      {GESTURES::TWO, 3, GESTURES::TWO, {"MCGESTURE_2_A", "MCGESTURE_2_B", "MCGESTURE_2_C"}},
      {GESTURES::THREE, 3, GESTURES::TWO, {"MCGESTURE_2_A", "MCGESTURE_2_B", "MCGESTURE_2_D"}},
      {GESTURES::ONE, 2, GESTURES::ONE, {"MCGESTURE_2_A", "MCGESTURE_2_B"}},
      {GESTURES::THREE, 2, GESTURES::TWO, {"MCGESTURE_2_A", "MCGESTURE_2_B"}},
      {GESTURES::ONE, 5, GESTURES::ONE, {"MCGESTURE_2_A", "MCGESTURE_2_B", "MCGESTURE_2_C"}},  // at most three labelled
      {GESTURES::ONE, 0, GESTURES::ONE, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stored " << static_cast<int>(c.stored) << ", " << c.options << " options");
    const auto slots = MakeOptionSlots("MCGesture_2", c.stored, c.options);
    EXPECT_EQ(slots.correctGesture, c.correct);
    // Comparing the whole list catches a wrong count or order as well as a wrong text.
    EXPECT_EQ(slots.textIds, c.ids);
  }
}

}  // namespace
