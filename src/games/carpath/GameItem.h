#pragma once
// The CarPath framework pair: the game and the base of its items.
#include "play/BaseGame.h"

namespace CarPathGame {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

}  // namespace CarPathGame
