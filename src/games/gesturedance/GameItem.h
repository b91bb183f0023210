#pragma once
// The GestureDance framework pair: the game and the base of its items.
#include "play/BaseGame.h"

namespace GestureDanceGame {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

}  // namespace GestureDanceGame
