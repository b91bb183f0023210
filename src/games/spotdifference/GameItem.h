#pragma once
// The SpotDifference framework pair: the game and the base of its spots.
#include "play/BaseGame.h"

namespace SpotDifferenceGame {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

}  // namespace SpotDifferenceGame
