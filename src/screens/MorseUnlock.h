#pragma once
// The hidden developer-mode unlock of the settings screen: a code keyed in
// International Morse on two buttons (the sound button a dot, the music
// button a dash). A letter is decoded 1 s after its first symbol; six
// symbols in one letter clear everything. Plain logic, driven by the view.
#include <map>
#include <string>

class MorseUnlock {
 public:
  // Seconds from a letter's first symbol to its decoding.
  static constexpr float CHEAT_LETTER_TIME = 1.0f;
  static constexpr char DOT = '0';
  static constexpr char DASH = '1';

  // Morse for a-z and 0-9, written with '0' for a dot and '1' for a dash
  // ("01" is 'a', "11111" is '0').
  static const std::map<std::string, char>& morseCodeMap();

  // Appends a symbol (DOT or DASH) to the letter being keyed.
  void AddSignal(char symbol);
  // Advances the letter timer by `deltaTime` seconds and decodes the letter
  // when it is due. True on the frame the decoded word equals `debugCode`
  // (the word is then cleared). An empty code never matches.
  bool Update(float deltaTime, const std::string& debugCode);
  // Forgets the letter and the word.
  void Clear();

  const std::string& signal() const { return currentCheatSignal; }
  const std::string& word() const { return currentCheatWord; }

 private:
  bool DecodeLetter(const std::string& debugCode);

  float cheatSignalTimer = 0;
  std::string currentCheatSignal;
  std::string currentCheatWord;
};
