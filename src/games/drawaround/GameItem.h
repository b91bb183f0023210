#pragma once
// The DrawAround framework pair: the game and the base of its items.
#include "play/BaseGame.h"

namespace DrawAround {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

}  // namespace DrawAround
