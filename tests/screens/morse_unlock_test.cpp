#include "screens/MorseUnlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Keys `symbols` (a string of '0' dots and '1' dashes, ' ' waits one second)
// in 0.1 s steps; returns whether the code was unlocked on any frame.
bool Key(MorseUnlock& unlock, const std::string& symbols, const std::string& code) {
  bool unlocked = false;
  for (char c : symbols) {
    if (c == ' ') {
      for (int i = 0; i < 10; ++i) unlocked |= unlock.Update(0.1f, code);
      continue;
    }
    unlock.AddSignal(c);
    unlocked |= unlock.Update(0.1f, code);
  }
  return unlocked;
}

TEST(MorseUnlock, DotDashWithinASecondIsTheLetterA) {
  MorseUnlock unlock;
  EXPECT_FALSE(Key(unlock, "01", "ab"));
  EXPECT_EQ(unlock.word(), "");  // not decoded yet: 0.2 s since the first symbol
  for (int i = 0; i < 7; ++i) unlock.Update(0.1f, "ab");
  EXPECT_EQ(unlock.word(), "") << "decoded before one second had passed";
  unlock.Update(0.1f, "ab");
  EXPECT_EQ(unlock.word(), "a");
  EXPECT_EQ(unlock.signal(), "");
}

TEST(MorseUnlock, SixSymbolsClearTheSignalAndTheWord) {
  MorseUnlock unlock;
  Key(unlock, "01 ", "ab");
  ASSERT_EQ(unlock.word(), "a");
  for (char c : std::string("010101")) unlock.AddSignal(c);
  EXPECT_EQ(unlock.signal(), "");
  EXPECT_EQ(unlock.word(), "");
}

TEST(MorseUnlock, WordsAgainstTheCode) {
  struct Case {
    const char* keyed;
    const char* code;
    bool unlocks;
    const char* wordAfter;
  };
  const Case cases[] = {
      {"01 1000 ", "ab", true, ""},      // a, b: the whole code
      {"01 ", "ab", false, "a"},         // a prefix stays
      {"1000 ", "ab", false, ""},        // wrong first letter
      {"01 01 ", "ab", false, ""},       // wrong second letter
      {"01 1000 01 ", "ab", true, "a"},  // unlocked, then a new word starts
      {"010101 ", "ab", false, ""},      // six symbols: nothing to decode
      {"0101 ", "ab", false, ""},        // no such letter clears the word
      {"01111 11111 ", "10", true, ""},  // digits
      {"01 ", "", false, ""},            // an empty code never matches
  };
  for (const Case& c : cases) {
    MorseUnlock unlock;
    EXPECT_EQ(Key(unlock, c.keyed, c.code), c.unlocks) << c.keyed << " vs " << c.code;
    EXPECT_EQ(unlock.word(), c.wordAfter) << c.keyed << " vs " << c.code;
  }
}

TEST(MorseUnlock, TheMapCoversLettersAndDigitsOnce) {
  std::string seen;
  for (const auto& [code, ch] : MorseUnlock::morseCodeMap()) seen += ch;
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, "0123456789abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(MorseUnlock::morseCodeMap().at("01"), 'a');
  EXPECT_EQ(MorseUnlock::morseCodeMap().at("1000"), 'b');
  EXPECT_EQ(MorseUnlock::morseCodeMap().at("11111"), '0');
}

}  // namespace
