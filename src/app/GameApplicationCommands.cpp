// The developer console's commands of the level catalogue.
#include <charconv>
#include <cmath>

#include "app/GameApplication.h"
#include "engine/platform/device.h"

namespace Lumetta {

namespace {

// Gives the developer console commands to jump between levels, clear progress, change the
// resolution and toggle the HUD. RegisterCommands binds each name to a small handler. The level
// commands mostly set up the position or a test level and then win the running game, leaving the
// real step to NextLevel. The resolution commands work from the screen size captured before the
// first change, so they can restore it.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The whole text has to be a number: "12" passes, while "12a" and an empty string fail.
  return ec == std::errc() && ptr == end;
}

// Equal up to float rounding, relative to the larger magnitude.
bool RoughlyEqual(float a, float b) {
  // The outer maximum sets a floor of 1e-6: around 0.5 the floor applies, around 2 the tolerance
  // grows to 2e-6.
  return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

}  // namespace

void GameApplication::RegisterCommands(engine::Console& console) {
  console.RegisterCommand(
      "goto", [this](const engine::ConsoleArgs& a) { GotoLevel(a); }, 1, 2, "Go to level");
  console.RegisterCommand(
      "next",
      [this](const engine::ConsoleArgs&) {
        // With three unfinished levels this works at positions 0 and 1; at position 2, the last,
        // it does nothing.
        if (levelIndexPos < PlayOrderCount() - 1) WinCurrentGame();
      },
      0, 0, "Go to next level");
  console.RegisterCommand(
      "prev",
      [this](const engine::ConsoleArgs&) {
        if (levelIndexPos <= 0) return;
        // From position 3 this gives 1, and NextLevel moves on to 2. From position 1 it gives -1,
        // which NextLevel turns into 0 without recording a level.
        levelIndexPos -= 2;  // the NextLevel after the win adds 1 back
        WinCurrentGame();
      },
      0, 0, "Go to previous level");
  console.RegisterCommand(
      "reset", [this](const engine::ConsoleArgs&) { ResetGame(); }, 0, 0, "Reset game");
  console.RegisterCommand(
      "clear_save", [this](const engine::ConsoleArgs&) { ClearSave(); }, 0, 0, "Clear save");
  console.RegisterCommand(
      "whoami",
      [this](const engine::ConsoleArgs&) {
        if (terminal) terminal->Log(GetLevelName());
      },
      0, 0, "Get current level's name");
  // SetResolution reads both arguments without checking their count, so it relies on the limits of
  // 2 and 2 given here.
  console.RegisterCommand(
      "set_res", [this](const engine::ConsoleArgs& a) { SetResolution(a); }, 2, 2, "Set resolution");
  console.RegisterCommand(
      "reset_res", [this](const engine::ConsoleArgs&) { ResetResolution(); }, 0, 0, "Reset resolution");
  console.RegisterCommand(
      "hide_hud", [this](const engine::ConsoleArgs&) { EnableHUD(false); }, 0, 0, "Hide HUD");
  console.RegisterCommand(
      "show_hud", [this](const engine::ConsoleArgs&) { EnableHUD(true); }, 0, 0, "Show HUD");
  console.RegisterCommand(
      "show_mediation",
      [this](const engine::ConsoleArgs&) {
        if (links.showMediationDebugger) links.showMediationDebugger();
      },
      0, 0, "Show mediation");
}

void GameApplication::GotoLevel(const engine::ConsoleArgs& args) {
  // -1 stands for no number given; GetLevelNumber then draws one at random. A bad number returns
  // before any field changes, so an earlier test level stays in place.
  int number = -1;
  if (args.size() == 2 && !ParseNumber(args[1], number)) {
    if (terminal) terminal->Log("The level number must be an integer: " + args[1]);
    return;
  }
  testLevelName = args[0];
  // False marks the test level as requested but not yet entered; the next NextLevel sets it.
  isAtTestLevel = false;
  testLevelNumber = number;
  WinCurrentGame();
}

void GameApplication::ResetGame() {
  ClearTestLevel();
  WinCurrentGame();
  levelIndexPos = -1;  // the next NextLevel lands on position 0
  // The rebuild inside keeps levelIndexPos, so the -1 set above survives it.
  ClearProgress();
}

void GameApplication::ClearSave() {
  // The current level's index in the whole list is its position once
  // nothing is finished. Past the end the current level is the list's last
  // name; before the start (after "reset") it is the first.
  if (levelIndexPos >= 0 && levelIndexPos < PlayOrderCount()) levelIndexPos = levelIndices[levelIndexPos];
  else levelIndexPos = levelIndexPos < 0 ? 0 : std::max(ListLength() - 1, 0);
  ClearProgress();
}

void GameApplication::CaptureScreenSize() {
  // A ratio of zero or more means the size is already captured, so a later set_res still starts
  // from the first one.
  if (originalScreenRatio >= 0) return;
  const engine::DeviceFacts& device = engine::Device();
  originalScreenWidth = device.screenWidth;
  originalScreenHeight = device.screenHeight;
  originalScreenRatio = static_cast<float>(originalScreenWidth) / static_cast<float>(originalScreenHeight);
}

void GameApplication::SetResolution(const engine::ConsoleArgs& args) {
  float w = 0, h = 0;
  if (!ParseNumber(args[0], w) || !ParseNumber(args[1], h) || w <= 0 || h <= 0) {
    if (terminal) terminal->Log("set_res needs two positive numbers");
    return;
  }
  CaptureScreenSize();
  const float target = w / h;
  if (!RoughlyEqual(target, originalScreenRatio)) {
    debugScreenRatio = target;
    // The screen is shrunk along one side only. From 1080 by 2340, "set_res 9 21" keeps the height
    // and gives a width of 1003, while "set_res 3 4" keeps the width and gives a height of 1440.
    if (target < originalScreenRatio)
      engine::SetScreenResolution(static_cast<int>(std::lround(originalScreenHeight * target)), originalScreenHeight,
                                  true);
    else
      engine::SetScreenResolution(originalScreenWidth, static_cast<int>(std::lround(originalScreenWidth / target)),
                                  true);
  } else if (debugScreenRatio > 0) {
    ResetResolution();
  }
}

void GameApplication::ResetResolution() {
  // Without a captured size nothing has been changed by set_res, and the stored width and height
  // are still 0.
  if (originalScreenRatio < 0) return;
  debugScreenRatio = -1;
  engine::SetScreenResolution(originalScreenWidth, originalScreenHeight, true);
}

}  // namespace Lumetta
