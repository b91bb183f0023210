#pragma once
// The WallRoller framework pair: the game and the base of its items.
#include "play/BaseGame.h"

namespace WallRollerGame {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

}  // namespace WallRollerGame
