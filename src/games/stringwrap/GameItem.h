#pragma once
// The StringWrap framework pair: the game and the base of its items.
#include "play/BaseGame.h"

namespace StringWrapGame {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

}  // namespace StringWrapGame
