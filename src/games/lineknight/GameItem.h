#pragma once
// The LineKnight framework pair: the game and the base of its items (the
// enemies and the flying weapons).
#include "play/BaseGame.h"

namespace LineKnightGame {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

}  // namespace LineKnightGame
