#pragma once
// The DrawAI framework pair: the game and the base of its items.
#include "play/BaseGame.h"

namespace DrawAI {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

}  // namespace DrawAI
