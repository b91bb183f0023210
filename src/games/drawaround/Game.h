#pragma once
// DrawAround: hold a finger anywhere on the screen and the pen lowers onto
// the current shape and traces it at drawSpeed; lift it and the pen lifts,
// keeping what was drawn. Between shapes the pen lifts by itself and glides
// to the next shape's start (no finger needed). Touching an obstacle with the
// lowered pen loses the level; tracing the last shape wins it.
//
// Input is polled: InputWrapper::IsTouchOnScreen(0) each frame.
#include <vector>

#include "games/drawaround/DrawPen.h"
#include "games/drawaround/DrawShape.h"
#include "games/drawaround/GameItem.h"
#include "play/HandTutorialPath.h"
#include "ui/UIView.h"

namespace DrawAround {

class Game : public BaseGame::Game<Game, GameItem> {
 public:
  using Base = ::BaseGame::Game<Game, GameItem>;
  enum class State : int32_t { UP = 0, DOWN = 1, MOVE_UP = 2, MOVE_DOWN = 3 };
  static constexpr int LIFT = -1;  // a drawList entry: lift the pen and go to the next shape

  // --- scene settings ---
  std::vector<engine::Ref<DrawShape>> shapes;
  engine::Ref<DrawPen> pen;
  // The drawing order: shape indices, LIFT between them. Built at begin
  // when the scene leaves it empty (every shape in order, a lift between two).
  std::vector<int> drawList;
  engine::Ref<HandTutorialPath> tutorial;  // shows where to hold; may be absent

  // --- state ---
  int drawIndex = 0;
  int numDrawIndices = 0;
  int shapeGuideIndex = -1;  // shape whose guide shows, −1 for none
  int drawGuideIndex = -1;   // its position in drawList, −1 before the first
  State state = State::UP;
  engine::Ref<UIView> hud;

  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  void InitDrawList();
  void ShowNextGuide();
  // The draw list has been passed to its end without a hit.
  bool IsCompleteLevel() const;

 private:
  void PushHUD(bool isRefresh);
  DrawShape* ShapeAt(int index) const;
  void UpdateOnShape(float dt, bool touching);
  void UpdateBetweenShapes(float dt);
  void DrawAlong(float dt);
  void GlideToNextShape(float dt);
  void Lift();
};

}  // namespace DrawAround
