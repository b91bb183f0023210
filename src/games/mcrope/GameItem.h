#pragma once
// The MCRope framework pair: the game and the base of its items.
#include "play/BaseGame.h"

namespace MCRopeGame {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

}  // namespace MCRopeGame
