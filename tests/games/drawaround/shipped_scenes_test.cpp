// The shipped DrawAround scenes hold and wire what the game needs: shapes
// with their three layers, a pen whose animation calls it back and whose
// trigger sits on a kinematic body, obstacles on the layer "Collider" that
// move, turn and grow, and the tutorial hand on the first level.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/layers.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "games/drawaround/DrawMoveObstacle.h"
#include "games/drawaround/DrawRotateObstacle.h"
#include "games/drawaround/DrawScaleObstacle.h"
#include "games/drawaround/Game.h"
#include "games/drawaround/RegisterDrawAroundTypes.h"
#include "play/RegisterPlayTypes.h"
#include "tests/level_support/shipped_level.h"

namespace drawaround_test {
namespace {

using DrawAround::Game;

class ShippedScene {
 public:
  explicit ShippedScene(const std::string& name)
      : level_(60, [] {
          RegisterPlayTypes();
          RegisterDrawAroundTypes();
        }) {
    engine::Layers::LoadSettings(level_test::PackageDir() + "/ProjectSettings/layers.json");
    game_ = &level_.LoadGame<Game>(name);
  }
  ~ShippedScene() { engine::Layers::ResetToDefaults(); }

  Game& game() { return *game_; }
  level_test::ShippedLevel& level() { return level_; }
  template <class T>
  std::vector<T*> Find() {
    return level_.engine().FindObjectsOfType<T>();
  }

 private:
  level_test::ShippedLevel level_;
  Game* game_ = nullptr;
};

// Whether `object` carries a trigger collider on a kinematic body, on the layer "Collider".
void ExpectSolidObstacle(engine::GameObject& object, const std::string& level) {
  EXPECT_EQ(object.layer, engine::LayerMask::NameToLayer("Collider")) << level << " " << object.name;
  auto* collider = object.GetComponent<engine::Collider2D>();
  ASSERT_NE(collider, nullptr) << level << " " << object.name;
  EXPECT_TRUE(collider->isTrigger);
  auto* body = object.GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(body, nullptr) << level << " " << object.name;
  EXPECT_TRUE(body->isKinematic());
}

TEST(DrawAroundScenes, EachLevelWiresItsShapesPenAndObstacles) {
  std::set<std::string> kinds;
  for (int n = 1; n <= 5; ++n) {
    const std::string name = "DrawAround_" + std::to_string(n);
    ShippedScene scene(name);
    Game& game = scene.game();
    ASSERT_FALSE(game.shapes.empty()) << name;
    for (const auto& shape : game.shapes) {
      ASSERT_TRUE(shape) << name;
      EXPECT_GT(shape->totalDistance(), 1) << name;
      for (const auto& filter : {shape->meshFilter, shape->previewMeshFilter, shape->guideMeshFilter}) {
        ASSERT_TRUE(filter) << name;
        EXPECT_EQ(filter->sharedMesh, shape->mesh) << name << ": the three layers share the strip";
      }
      EXPECT_EQ(shape->material->GetShader().name, "Unlit/Reveal") << name;
      EXPECT_EQ(shape->guideMaterial->GetShader().name, "Unlit/Window") << name;
    }
    ASSERT_TRUE(game.pen) << name;
    EXPECT_TRUE(game.pen->animator) << name;
    ASSERT_TRUE(game.pen->body) << name;
    EXPECT_TRUE(game.pen->body->isKinematic()) << name;
    ASSERT_TRUE(game.pen->bodyCollider) << name;
    EXPECT_TRUE(game.pen->bodyCollider->isTrigger) << name;
    EXPECT_EQ(game.pen->colliderLayer, engine::LayerMask::NameToLayer("Collider"));
    for (auto* ob : scene.Find<DrawAround::DrawMoveObstacle>())
      ExpectSolidObstacle(ob->gameObject(), name), kinds.insert("move");
    for (auto* ob : scene.Find<DrawAround::DrawRotateObstacle>())
      ExpectSolidObstacle(ob->gameObject(), name), kinds.insert("rotate");
    for (auto* ob : scene.Find<DrawAround::DrawScaleObstacle>())
      ExpectSolidObstacle(ob->gameObject(), name), kinds.insert("scale");
    EXPECT_EQ(static_cast<bool>(game.tutorial), n == 1) << name << ": the hand shows on the first level only";
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"move", "rotate", "scale"}));
}

// The shipped pen animation lowers the pen in 0.15 s and calls FinishGoDown
// (collider on), and on release lifts it and calls FinishGoUp; the tutorial
// hand shows from the start and goes at the first hold.
TEST(DrawAroundScenes, ThePensAnimationCallsItBackAndTheHandGoesAtTheFirstHold) {
  ShippedScene scene("DrawAround_1");
  Game& game = scene.game();
  game.BeginGame(false);
  scene.level().Run(0.5);
  ASSERT_TRUE(game.tutorial);
  ASSERT_TRUE(game.tutorial->displayTransform);
  EXPECT_TRUE(game.tutorial->displayTransform->gameObject().activeSelf()) << "the hand shows where to hold";
  DrawAround::DrawPen& pen = *game.pen;
  engine::Input::Get().QueueTouch({engine::RawTouchEvent::Kind::Down, 0, {360, 100}});
  scene.level().Run(0.05);
  EXPECT_EQ(game.state, Game::State::MOVE_DOWN);
  EXPECT_TRUE(pen.IsUp());
  EXPECT_FALSE(pen.bodyCollider->enabled()) << "no hit while lowering";
  EXPECT_FALSE(game.tutorial->displayTransform->gameObject().activeSelf()) << "dismissed at the first hold";
  scene.level().Run(0.25);
  EXPECT_FALSE(pen.IsUp());
  EXPECT_TRUE(pen.bodyCollider->enabled());
  EXPECT_EQ(game.state, Game::State::DOWN);
  EXPECT_GT(game.shapes[0]->curDistance, 0);
  engine::Input::Get().QueueTouch({engine::RawTouchEvent::Kind::Up, 0, {360, 100}});
  scene.level().Run(0.05);
  EXPECT_FALSE(pen.bodyCollider->enabled()) << "off as soon as lifting starts";
  scene.level().Run(0.25);
  EXPECT_TRUE(pen.IsUp());
  EXPECT_EQ(game.state, Game::State::UP);
  EXPECT_FALSE(game.HasEnd());
}

}  // namespace
}  // namespace drawaround_test
