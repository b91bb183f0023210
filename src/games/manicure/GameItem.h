#pragma once
// The Manicure framework pair: the game and the base of its items.
#include "play/BaseGame.h"

namespace ManicureGame {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

}  // namespace ManicureGame
