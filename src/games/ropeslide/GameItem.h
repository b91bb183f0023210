#pragma once
// The RopeSlide framework pair: the game and the base of its items.
#include "play/BaseGame.h"

namespace RopeSlide {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

}  // namespace RopeSlide
