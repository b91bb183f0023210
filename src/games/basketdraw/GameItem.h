#pragma once
// The BasketDraw framework pair: the game and the base of its items.
#include "play/BaseGame.h"

namespace BasketDrawGame {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

}  // namespace BasketDrawGame
