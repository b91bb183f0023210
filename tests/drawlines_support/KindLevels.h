#pragma once
// The bar every drawn-line level meets, checked by running the drawgame
// program headless on a package whose level list holds that level alone,
// from a fresh data folder.
#include <string>

namespace drawlines_test {

// Levels `kind`_1 … `kind`_5 are each won by their bot input.
void ExpectEachLevelWonByItsBot(const std::string& kind);
// With `input` (bot input JSON, times from the level's start; "[]" for
// none) in place of its bot input, each level is reported lost: lost by
// the game, or not won within the bot's time limit.
void ExpectEachLevelLostWith(const std::string& kind, const std::string& input);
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
std::optional<engine::Texture> BotScreenshot(const std::string& level, int frames, const std::filesystem::path& keep = {});

// Pixels of the rectangle [left, right) × [bottom, top) (screen pixels,
// origin bottom left) whose channels all lie within `tolerance` of `color`.
int PixelsNear(const engine::Texture& shot, const char* hexColor, int left, int bottom, int right, int top,
               int tolerance = 30);

}  // namespace drawlines_test
