#pragma once
// The bot strokes of one GestureDance level: the rows its seed draws, and
// for each icon in row order a stroke of that gesture, timed from the
// level's begin so that every stroke falls into the state that takes it.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/gesturedance/Gestures.h"

namespace gesturedancebot {

// The settings of the level's GestureDanceGame.Game that decide its rows.
struct LevelRows {
  int maxRounds = 3;
  int maxItemsOnOneRound = 3;
  int randomSeed = 1;
};

// Reads them from a level scene file; throws std::runtime_error naming the
// file when it holds no GestureDanceGame.Game.
LevelRows ReadLevelRows(const std::string& scenePath);

// The rows the game will show, in order.
std::vector<std::vector<GestureDanceGame::GESTURES>> DrawRows(const LevelRows& level);

// A TouchScript document {"events": [...]}: one "stroke" event per icon
// (with a "gesture" member naming what it draws, for readers),
// in screen pixels of the 720 x 1280 reference screen, times in seconds
// since the level began.
nlohmann::json BotEvents(const std::vector<std::vector<GestureDanceGame::GESTURES>>& rows);

// The document as text, one event per line.
std::string BotText(const nlohmann::json& document);

}  // namespace gesturedancebot
