#pragma once
// The CleanErase framework pair: the game and the base of its items, which
// carry no logic (RugItem marks the rubbed object).
#include "play/BaseGame.h"

namespace CleanEraseGame {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

// The rubbed object (no behaviour of its own).
class RugItem : public GameItem {};

}  // namespace CleanEraseGame
