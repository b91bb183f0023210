/*
 * Gathers dots and dashes into a letter and letters into a word that is compared with a code.
 * AddSignal only extends the letter; Update times it and passes it to DecodeLetter, which keeps
 * the word only while it is a beginning of the code. Nothing is decoded without regular Update
 * calls.
 */
#include "screens/MorseUnlock.h"

#include <cassert>

const std::map<std::string, char>& MorseUnlock::morseCodeMap() {
  // Only lower-case letters and digits can be produced, so a code with any other character cannot
  // be matched.
  static const std::map<std::string, char> map = {
      {"01", 'a'},    {"1000", 'b'},  {"1010", 'c'},  {"100", 'd'},   {"0", 'e'},     {"0010", 'f'},
      {"110", 'g'},   {"0000", 'h'},  {"00", 'i'},    {"0111", 'j'},  {"101", 'k'},   {"0100", 'l'},
      {"11", 'm'},    {"10", 'n'},    {"111", 'o'},   {"0110", 'p'},  {"1101", 'q'},  {"010", 'r'},
      {"000", 's'},   {"1", 't'},     {"001", 'u'},   {"0001", 'v'},  {"011", 'w'},   {"1001", 'x'},
      {"1011", 'y'},  {"1100", 'z'},  {"01111", '1'}, {"00111", '2'}, {"00011", '3'}, {"00001", '4'},
      {"00000", '5'}, {"10000", '6'}, {"11000", '7'}, {"11100", '8'}, {"11110", '9'}, {"11111", '0'}};
  return map;
}

void MorseUnlock::AddSignal(char symbol) {
  assert(symbol == DOT || symbol == DASH);
  currentCheatSignal += symbol;
  // Later symbols do not restart the timer; they must fit into the time the first one left.
  if (currentCheatSignal.size() == 1) cheatSignalTimer = 0;
  // No letter has six symbols: someone is hammering the buttons.
  if (currentCheatSignal.size() >= 6) Clear();
}

bool MorseUnlock::Update(float deltaTime, const std::string& debugCode) {
  if (currentCheatSignal.empty()) return false;
  cheatSignalTimer += deltaTime;
  if (cheatSignalTimer < CHEAT_LETTER_TIME) return false;
  cheatSignalTimer = 0;
  const bool unlocked = DecodeLetter(debugCode);
  // The letter is dropped whatever the result, while the word lives on to take the next letter.
  currentCheatSignal.clear();
  return unlocked;
}

bool MorseUnlock::DecodeLetter(const std::string& debugCode) {
  const auto letter = morseCodeMap().find(currentCheatSignal);
  // An unknown pattern such as "0011" throws away the whole word, not just this letter.
  if (letter == morseCodeMap().end()) {
    currentCheatWord.clear();
    return false;
  }
  currentCheatWord += letter->second;
  const size_t last = currentCheatWord.size() - 1;
  // The size test comes first and keeps debugCode[last] within the code. For the code "ab", keying
  // a, a clears the word, and the second a does not count as a new start.
  if (currentCheatWord.size() > debugCode.size() || currentCheatWord[last] != debugCode[last]) {
    currentCheatWord.clear();
    return false;
  }
  if (currentCheatWord != debugCode) return false;
  currentCheatWord.clear();
  return true;
}

void MorseUnlock::Clear() {
  currentCheatSignal.clear();
  currentCheatWord.clear();
  cheatSignalTimer = 0;
}
