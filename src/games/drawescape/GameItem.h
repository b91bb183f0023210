#pragma once
// The DrawEscape framework pair: the game and the base of its items.
#include "play/BaseGame.h"

namespace DrawEscapseGame {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

}  // namespace DrawEscapseGame
