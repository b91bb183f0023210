// The BasketDraw rules on shipped levels: the frozen ready state, drawing
// only once the ball is thrown, the ball passing through lines while it
// rises and colliding once it falls, and no line from a tap.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics2d/physics2d.h"
#include "games/basketdraw/BallItem.h"
#include "games/basketdraw/Game.h"
#include "games/basketdraw/RegisterBasketDrawTypes.h"
#include "games/props/RegisterPropTypes.h"
#include "play/RegisterPlayTypes.h"
#include "tests/level_support/shipped_level.h"

namespace {

using BasketDrawGame::Game;

void RegisterTypes() {
  RegisterPropTypes();
  RegisterPlayTypes();
  RegisterBasketDrawTypes();
}

// A shipped level at 60 frames a second with its game begun.
class Level {
 public:
  explicit Level(const std::string& scene) : level_(60, RegisterTypes) {
    engine::Layers::LoadSettings(level_test::PackageDir() + "/ProjectSettings/layers.json");
    game_ = &level_.LoadGame<Game>(scene);
    game_->BeginGame(false);
    level_.Frame();
  }
  ~Level() { game_->EndGame(false); }  // gives the simulation switch and gravity back

  Game& game() { return *game_; }
  BasketDrawGame::BallItem& ball() { return *game_->ball; }
  void Frame() { level_.Frame(); }
  void Run(double seconds) { level_.Run(seconds); }
  // Down at the first point (not recorded), a drag per point, up at the last.
  void Stroke(const std::vector<engine::Vec2>& points) {
    engine::PointerEventData down = level_test::PointerAt(points.front());
    game_->OnPointerDown(&down);
    for (const engine::Vec2& p : points) {
      Frame();
      engine::PointerEventData drag = level_test::PointerAt(p);
      game_->OnPointerDrag(&drag);
    }
    Frame();
    engine::PointerEventData up = level_test::PointerAt(points.back());
    game_->OnPointerUp(&up);
  }
  void Tap(engine::Vec2 p) {
    engine::PointerEventData e = level_test::PointerAt(p);
    game_->OnPointerDown(&e);
    Frame();
    game_->OnPointerUp(&e);
  }
  int Lines() {
    int lines = 0;
    for (engine::Transform* child : game_->transform().children())
      if (child->gameObject().layer == engine::LayerMask::NameToLayer("canvasBrush")) ++lines;
    return lines;
  }

 private:
  level_test::ShippedLevel level_;
  Game* game_ = nullptr;
};

TEST(BasketDrawRules, TheSceneWaitsFrozenUntilTheThrow) {
  Level level("BasketDraw_1");
  EXPECT_EQ(level.game().state, Game::STATE::READY);
  EXPECT_FALSE(engine::Physics2D::autoSimulation());
  EXPECT_EQ(engine::Physics2D::gravity(), level.game().Gravity);
  EXPECT_FALSE(level.ball().gameObject().activeSelf());
  level.Stroke({{-2, -2}, {0, -2}});
  EXPECT_EQ(level.Lines(), 0) << "no drawing before the throw";
  level.game().SetState(Game::STATE::PLAYING);
  EXPECT_TRUE(engine::Physics2D::autoSimulation());
  EXPECT_TRUE(level.ball().gameObject().activeSelf());
  level.Stroke({{-2, -2}, {0, -2}});
  EXPECT_EQ(level.Lines(), 1);
}

TEST(BasketDrawRules, ATapWithoutDragMakesNoLine) {
  Level level("BasketDraw_1");
  level.game().SetState(Game::STATE::PLAYING);
  level.Tap({0, 0});
  EXPECT_EQ(level.Lines(), 0);
  EXPECT_FALSE(level.game().stroke.canDraw);
}

// A line across the throw (the ball starts at y = -5 and rises to about 1)
// lets the rising ball through; falling, the ball meets it and stays above.
TEST(BasketDrawRules, TheBallPassesLinesWhileRisingAndCollidesOnceFalling) {
  Level level("BasketDraw_1");
  level.game().SetState(Game::STATE::PLAYING);
  level.Stroke({{-4.2f, -3}, {-3, -3}, {-1.5f, -3}});
  ASSERT_EQ(level.Lines(), 1);
  auto& ball = level.ball();
  float highest = -10;
  bool colliderOffWhileRising = true;
  for (int frame = 0; frame < 60; ++frame) {
    const float before = ball.transform().position().y;
    level.Frame();
    const float y = ball.transform().position().y;
    if (y > before && ball.circleCollider->enabled()) colliderOffWhileRising = false;
    highest = std::max(highest, y);
  }
  EXPECT_TRUE(colliderOffWhileRising);
  EXPECT_GT(highest, -2) << "it went up through the line";
  EXPECT_TRUE(ball.circleCollider->enabled()) << "on from the first frame of falling";
  float lowest = 10;
  for (int frame = 0; frame < 90; ++frame) {
    level.Frame();
    lowest = std::min(lowest, ball.transform().position().y);
  }
  EXPECT_GT(lowest, -3) << "the line stopped the falling ball";
}

}  // namespace
