#pragma once
// Checks of the drawn-line levels by running the drawgame program headless
// on a package whose level list holds the level alone, from a fresh data
// folder (the won-and-lost bar of every level is in program_support's
// LevelAlone.h).
#include <string>

namespace drawlines_test {

// Played for `seconds` with the touch script `script` (JSON, times from
// the program's start; "[]" for none), `level` starts again after its
// loss and no other level starts.
void ExpectALossReloadsTheLevel(const std::string& level, double seconds, const std::string& script);

}  // namespace drawlines_test

#include <filesystem>
#include <optional>

#include "engine/render/texture.h"

namespace drawlines_test {

// What the window shows after `level`, alone in the list, has been played
// by its bot for `frames` frames (60 a second), rendered offscreen; the PNG
// is also left at `keep` when given.
std::optional<engine::Texture> BotScreenshot(const std::string& level, int frames,
                                             const std::filesystem::path& keep = {});

// Pixels of the rectangle [left, right) × [bottom, top) (screen pixels,
// origin bottom left) whose channels all lie within `tolerance` of `color`.
int PixelsNear(const engine::Texture& shot, const char* hexColor, int left, int bottom, int right, int top,
               int tolerance = 30);

}  // namespace drawlines_test
