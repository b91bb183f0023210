#pragma once
// The LegSpin framework pair: the game and the base of its items.
#include "play/BaseGame.h"

namespace LegSpinGame {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

}  // namespace LegSpinGame
