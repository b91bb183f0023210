#pragma once
// The Stencil framework pair: the game and the base of its items.
#include "play/BaseGame.h"

namespace StencilGame {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

}  // namespace StencilGame
