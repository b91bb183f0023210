#pragma once
// Pictures the level bot takes of a run (--bot-shots): one of each level
// one second in, one of each result screen once it has settled, and one of
// that result screen again after the settings screen was opened and closed
// over it, so a run of many levels shows what a player saw. Files are
// "NN_LEVEL_play.png", "NN_LEVEL_result.png" and "NN_LEVEL_result_again.png"
// (NN: the level's place in the run, from 01). Needs rendered frames.
#include <string>

namespace drawgame {

class BotPictures {
 public:
  static constexpr double PLAY_SHOT_SECONDS = 1.0;

  explicit BotPictures(std::string folder);

  // A new level started: its place in the run (from 1) and its name.
  void BeginLevel(int place, const std::string& name);
  // Each frame of the level: takes the play picture once `secondsIn` is reached.
  void DuringLevel(double secondsIn);
  // Each frame the result screen is up and its Next can be pressed: takes
  // its pictures, opening and closing the settings screen between them.
  // True once they are all taken (the bot may then press Next).
  bool ResultScreenDone();

 private:
  enum class Step { SHOOT_RESULT, OPEN_SETTINGS, CLOSE_SETTINGS, SHOOT_AGAIN, DONE };
  void Shoot(const char* what) const;

  std::string folder_;
  std::string prefix_;
  bool playShot_ = false;
  Step step_ = Step::SHOOT_RESULT;
};

}  // namespace drawgame
