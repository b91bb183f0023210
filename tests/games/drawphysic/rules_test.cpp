// The scene-built rules of DrawPhysic and DrawBounce on their shipped
// levels: strokes drawn through the level's StrokeDrawer become falling
// solids (DrawPhysic) or bouncy edges (DrawBounce), the first one lets the
// waiting ball go, and the goal and the pit end the game through the
// framework's SetWin and SetLose.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics2d/capsule_chain_collider2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "games/drawbounce/Game.h"
#include "games/drawbounce/RegisterDrawBounceTypes.h"
#include "games/drawphysic/Game.h"
#include "games/drawphysic/RegisterDrawPhysicTypes.h"
#include "games/props/DropBody.h"
#include "games/props/RegisterPropTypes.h"
#include "games/props/StrokeDrawer.h"
#include "play/RegisterPlayTypes.h"
#include "tests/level_support/shipped_level.h"

namespace {

void RegisterTypes() {
  RegisterPropTypes();
  RegisterPlayTypes();
  RegisterDrawPhysicTypes();
  RegisterDrawBounceTypes();
}

class Level {
 public:
  template <class G>
  Level(const std::string& scene, G*) : level_(60, RegisterTypes) {
    engine::Layers::LoadSettings(level_test::PackageDir() + "/ProjectSettings/layers.json");
    game_ = &level_.LoadGame<G>(scene);
    drawer_ = level_.engine().FindObjectsOfType<StrokeDrawer>().front();
    ball_ = level_.engine().FindObjectsOfType<DropBody>().front();
    level_.Frame();
  }
  BaseGame::BaseGame& game() { return *game_; }
  StrokeDrawer& drawer() { return *drawer_; }
  DropBody& ball() { return *ball_; }
  void Begin() {
    game_->BeginGame(false);
    level_.Frame();
  }
  void Run(double seconds) { level_.Run(seconds); }
  // Down at the first point (not recorded), a drag per point, up at the last.
  void Stroke(const std::vector<engine::Vec2>& points) {
    engine::PointerEventData down = level_test::PointerAt(points.front());
    drawer_->OnPointerDown(&down);
    for (const engine::Vec2& p : points) {
      level_.Frame();
      engine::PointerEventData drag = level_test::PointerAt(p);
      drawer_->OnPointerDrag(&drag);
    }
    level_.Frame();
    engine::PointerEventData up = level_test::PointerAt(points.back());
    drawer_->OnPointerUp(&up);
  }
  std::vector<engine::GameObject*> Lines() {
    std::vector<engine::GameObject*> lines;
    for (engine::Transform* child : drawer_->transform().children())
      if (child->gameObject().layer == engine::LayerMask::NameToLayer("canvasBrush"))
        lines.push_back(&child->gameObject());
    return lines;
  }

 private:
  level_test::ShippedLevel level_;
  BaseGame::BaseGame* game_ = nullptr;
  StrokeDrawer* drawer_ = nullptr;
  DropBody* ball_ = nullptr;
};

TEST(DrawPhysicRules, AStrokeBecomesASolidThatFallsAndRests) {
  Level level("DrawPhysic_1", static_cast<DrawPhysic::Game*>(nullptr));
  level.Stroke({{-1, 3}, {0, 3}});
  EXPECT_TRUE(level.Lines().empty()) << "no drawing before the game begins";
  level.Begin();
  // Over the flat ground right of the gap (x 0.6 … 4.5, top 0.3).
  level.Stroke({{1.5f, 3}, {2, 3}, {2.5f, 3}, {3, 3}});
  ASSERT_EQ(level.Lines().size(), 1u);
  engine::GameObject* solid = level.Lines()[0];
  auto* body = solid->GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->bodyType, engine::RigidbodyType2D::Dynamic);
  ASSERT_NE(solid->GetComponent<engine::CapsuleChainCollider2D>(), nullptr);
  EXPECT_TRUE(level.ball().dropped()) << "the first line lets the ball go";
  level.Run(0.3);
  EXPECT_LT(solid->transform().position().y, -0.3f) << "it falls";
  level.Run(3);
  EXPECT_LT(glm::length(body->velocity()), 0.1f) << "and comes to rest";
  // Resting on the ground 2.7 below where it was drawn (its thickness 0.16
  // aside): the stroke's line at y = 3 now lies at about 0.3 + 0.08.
  EXPECT_NEAR(solid->transform().position().y, 0.38f - 3, 0.05f) << "on the terrain, not in the pit";
}

TEST(DrawBounceRules, AStrokeBecomesABouncyEdgeAndTheBallWaitsForIt) {
  Level level("DrawBounce_1", static_cast<DrawBounceGame::Game*>(nullptr));
  level.Begin();
  level.Run(1);
  EXPECT_FALSE(level.ball().dropped()) << "the ball waits";
  const float waitingY = level.ball().transform().position().y;
  level.Stroke({{-2, 0}, {-1, 0}, {0, 0}});
  ASSERT_EQ(level.Lines().size(), 1u);
  auto* edge = level.Lines()[0]->GetComponent<engine::EdgeCollider2D>();
  ASSERT_NE(edge, nullptr);
  ASSERT_NE(edge->sharedMaterial, nullptr);
  EXPECT_GT(edge->sharedMaterial->bounciness, 0.5f);
  EXPECT_EQ(level.Lines()[0]->GetComponent<engine::Rigidbody2D>(), nullptr) << "a static line";
  EXPECT_TRUE(level.ball().dropped());
  level.Run(0.5);
  EXPECT_LT(level.ball().transform().position().y, waitingY - 0.5f) << "the ball falls once the line is drawn";
}

}  // namespace
