#pragma once
// A small DrawAround scene built in code: a headless engine on the virtual
// clock (60 fps) with the 2D world and the package's layers, shapes made of
// control points, a pen without an animator (it lowers and lifts at once)
// and box obstacles on the layer "Collider". The finger is a queued touch.
#include <functional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/setup/engine_systems.h"
#include "games/drawaround/DrawCircle.h"
#include "games/drawaround/DrawCurve.h"
#include "games/drawaround/DrawLine.h"
#include "games/drawaround/DrawPen.h"
#include "games/drawaround/Game.h"

namespace drawaround_test {

using DrawAround::DrawPen;
using DrawAround::DrawShape;
using DrawAround::Game;

class TraceFixture {
 public:
  TraceFixture();
  ~TraceFixture();

  // A shape through `points` (world x, y), with a drawn layer whose
  // material reads "_Cutoff" and a guide layer; `setUp` sets the shape's
  // own settings before it is created.
  template <class S>
  S& AddShape(const std::vector<engine::Vec2>& points, bool isLoop = false,
              const std::function<void(S&)>& setUp = nullptr) {
    engine::GameObject* object = engine::GameObject::Create("Shape");
    object->SetActive(false);
    S* shape = object->AddComponent<S>();
    SetUpShape(*shape, points, isLoop);
    if (setUp) setUp(*shape);
    object->SetActive(true);
    return *shape;
  }
  DrawPen& AddPen(float drawSpeed, float moveSpeed = 6);
  // A static trigger box of the layer "Collider" centred on `center`.
  engine::GameObject& AddObstacle(engine::Vec2 center, engine::Vec2 size);
  // The game over `shapes` (in that order) and the pen; begins it.
  Game& BeginGame(const std::vector<DrawShape*>& shapes, std::vector<int> drawList = {});

  void Hold();
  void Release();
  void Frame() { engine_.Frame(); }
  void Frames(int count) { engine_.RunFrames(count); }
  void Run(double seconds) { engine_.RunSeconds(seconds); }
  static constexpr float kFrameTime = 1.0f / 60;

 private:
  void SetUpShape(DrawShape& shape, const std::vector<engine::Vec2>& points, bool isLoop);

  engine::EngineWithSystems engine_;
  DrawPen* pen_ = nullptr;
};

}  // namespace drawaround_test
