#pragma once
// The MCGesture framework pair: the game and the base of its items (the
// answer options and the result picture).
#include "play/BaseGame.h"

namespace MCGestureGame {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

}  // namespace MCGestureGame
