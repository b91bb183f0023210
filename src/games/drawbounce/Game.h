#pragma once
// DrawBounce: the framework's game and item with nothing of their own. A
// level's rules are its scene's: a StrokeDrawer (games/props) turns the
// player's strokes into bouncy lines and drops the waiting ball after the
// first one, a TriggerEvent2D goal calls SetWin and one under the course
// calls SetLose.
#include "play/BaseGame.h"

namespace DrawBounceGame {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

class Game : public BaseGame::Game<Game, GameItem> {};

}  // namespace DrawBounceGame
