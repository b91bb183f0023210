#pragma once
// DrawPhysic: the framework's game and item with nothing of their own. A
// level's rules are its scene's: a StrokeDrawer (games/props) with `solid`
// set turns the player's strokes into bodies that fall, push and fill,
// TriggerEvent2D goals call SetWin and one under the course calls SetLose.
#include "play/BaseGame.h"

namespace DrawPhysic {

class Game;
class GameItem;

class GameItem : public BaseGame::GameItem<Game, GameItem> {};

class Game : public BaseGame::Game<Game, GameItem> {
 public:
  using Base = ::BaseGame::Game<Game, GameItem>;
  // The framework's behaviour and nothing else.
  void BeginGame(bool isRefresh) override { Base::BeginGame(isRefresh); }
  void EndGame(bool isRefresh) override { Base::EndGame(isRefresh); }
};

}  // namespace DrawPhysic
