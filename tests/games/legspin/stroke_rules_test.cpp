// LegSpin's rules in a shipped level (LegSpin_1) on the virtual clock: the
// stroke's points, the straight-drag preview, the 200-point close, the
// ignored two-point release, the capsule chain, the lift before a redraw,
// gravity and the saved time scale. Pointer events go straight into the
// game's handlers at world points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/physics3d/capsule_collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/physics_world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "games/legspin/Character.h"
#include "games/legspin/Game.h"
#include "games/legspin/Legs.h"
#include "main/GameSetup.h"
#include "tests/level_support/shipped_level.h"

namespace {

using engine::Vec3;
using LegSpinGame::Character;
using LegSpinGame::Game;
using level_test::PointerAt;

// A capsule of one leg: its centre (the leg's local space), its length, its
// turn about +z in degrees and its radius.
struct Capsule {
  Vec3 centre;
  float height, degrees, radius;
};

class LegSpinRules : public ::testing::Test {
 protected:
  LegSpinRules() : level_(60, drawgame::RegisterGameTypes) {
    engine::Layers::LoadSettings(level_test::PackageDir() + "/ProjectSettings/layers.json");
    gravityBefore_ = engine::Physics::gravity();
    game_ = &level_.LoadGame<Game>("LegSpin_1");
    game_->BeginGame(false);
    level_.Frame();
  }

  Game& game() { return *game_; }
  Character& character() { return *game_->character; }
  void Down(engine::Vec2 p) {
    engine::PointerEventData e = PointerAt(p);
    game_->OnPointerDown(&e);
  }
  void Drag(engine::Vec2 p) {
    engine::PointerEventData e = PointerAt(p);
    game_->OnPointerDrag(&e);
  }
  void Up(engine::Vec2 p) {
    engine::PointerEventData e = PointerAt(p);
    game_->OnPointerUp(&e);
  }
  void Stroke(const std::vector<engine::Vec2>& points) {
    Down(points.front());
    for (size_t i = 1; i < points.size(); ++i) Drag(points[i]);
    Up(points.back());
  }
  // The active capsules under a leg display, left to right.
  std::vector<Capsule> Capsules(engine::Transform& leg) {
    std::vector<Capsule> found;
    for (engine::Transform* child : leg.children()) {
      if (!child->gameObject().activeSelf()) continue;
      auto* capsule = child->gameObject().GetComponent<engine::CapsuleCollider>();
      if (!capsule) continue;
      const Vec3 euler = glm::degrees(glm::eulerAngles(child->localRotation()));
      found.push_back({child->localPosition(), capsule->height, euler.z, capsule->radius});
    }
    std::sort(found.begin(), found.end(), [](const Capsule& a, const Capsule& b) { return a.centre.x < b.centre.x; });
    return found;
  }
  Vec3 HubPosition() { return character().legs->transform().position(); }

  level_test::ShippedLevel level_;
  Game* game_ = nullptr;
  Vec3 gravityBefore_{0};
};

TEST_F(LegSpinRules, APointIsAddedOnlyWhenTheDragTurnsByMoreThanHalfADegree) {
  struct Case {
    const char* name;
    std::vector<engine::Vec2> drags;  // after a press at (0, 5)
    std::vector<Vec3> points;         // recorded, in the drawing frame
    Vec3 lastPreviewVertex;
  } cases[] = {
      // Straight: only the second point is added; the preview's last vertex follows the finger.
      {"straight", {{1, 5}, {2, 5}, {3, 5}}, {{0, 0, 0}, {1, 0, 0}}, {3, 0, 0}},
      // A turn of about 5.7 degrees adds a point; the next, in line with it, does not.
      {"one turn", {{1, 5}, {2, 5.1f}, {3, 5.2f}}, {{0, 0, 0}, {1, 0, 0}, {2, 0.1f, 0}}, {3, 0.2f, 0}},
      // 0.4 degrees is below the threshold.
      {"slight turn", {{1, 5}, {2, 5.007f}}, {{0, 0, 0}, {1, 0, 0}}, {2, 0.007f, 0}},
  };
  for (const Case& c : cases) {
    Down({0, 5});
    for (engine::Vec2 d : c.drags) Drag(d);
    ASSERT_EQ(game().points.size(), c.points.size()) << c.name;
    for (size_t i = 0; i < c.points.size(); ++i)
      EXPECT_NEAR(glm::distance(game().points[i], c.points[i]), 0, 1e-4) << c.name << " point " << i;
    EXPECT_EQ(game().pointCount, static_cast<int>(c.points.size())) << c.name;
    const engine::LineRenderer& preview = *game().lineRenderer;
    ASSERT_EQ(preview.positionCount(), game().pointCount) << c.name;
    EXPECT_NEAR(glm::distance(preview.GetPosition(preview.positionCount() - 1), c.lastPreviewVertex), 0, 1e-4)
        << c.name;
    Up(c.drags.back());
    EXPECT_EQ(preview.positionCount(), 0) << c.name << ": the release clears the preview";
  }
}

TEST_F(LegSpinRules, TheTwoHundredAndFirstPointClosesTheStrokeWhileTheFingerIsDown) {
  Down({-4, 5});
  int drags = 0;
  for (; game().isTouchDown && drags < 400; ++drags)
    Drag(
        {-4 + 0.02f * static_cast<float>(drags + 1), 5 + ((drags % 2) ? 0.02f : 0.0f)});  // a zig-zag: every drag turns
  EXPECT_EQ(drags, Game::MAX_POINTS) << "point 1 is the press; drag 200 adds point 201";
  EXPECT_TRUE(character().isGameBegin) << "the legs were built";
  EXPECT_EQ(game().lineRenderer->positionCount(), 0);
  EXPECT_GT(game().saveTimeScale, 0) << "the stroke still counts as in progress";
  const size_t kept = game().points.size();
  Drag({2, 7});
  EXPECT_EQ(game().points.size(), kept) << "later drags are ignored until the next press";
  Up({2, 7});
  EXPECT_GT(game().saveTimeScale, 0) << "the release finds no points and does nothing";
}

TEST_F(LegSpinRules, AShortTwoPointReleaseIsIgnored) {
  Down({0, 5});
  Drag({0.3f, 5});
  const float saved = game().saveTimeScale;
  ASSERT_GT(saved, 0);
  Up({0.3f, 5});
  EXPECT_FALSE(character().isGameBegin) << "nothing built";
  EXPECT_EQ(game().lineRenderer->positionCount(), 2) << "the preview stays";
  EXPECT_EQ(game().saveTimeScale, saved);

  Stroke({{0, 5}, {0.6f, 5}});  // 0.6 apart: built
  EXPECT_TRUE(character().isGameBegin);
  EXPECT_EQ(game().saveTimeScale, 0);
}

TEST_F(LegSpinRules, TheCapsuleChainHasOneCapsulePerRunOfNearlyStraightSegments) {
  const float radius = character().legSize / 3;
  struct Case {
    const char* name;
    std::vector<Vec3> points;
    std::vector<Capsule> capsules;
  } cases[] = {
      {"collinear", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {{{1.5f, 0, 0}, 3, 0, radius}}},
      // Down to the right: the capsule tilts down to the right.
      {"down right", {{0, 0, 0}, {1, -1, 0}, {2, -2, 0}}, {{{1, -1, 0}, std::sqrt(8.0f), -45, radius}}},
      // A right angle splits the chain; the run includes the segment that turned.
      {"corner",
       {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}},
       {{{2.0f / 3, 1.0f / 3, 0}, std::sqrt(2.0f), 45, radius}, {{1, 1.5f, 0}, 1, 90, radius}}},
  };
  for (const Case& c : cases) {
    character().GenerateCollider(c.points, radius);
    for (engine::Transform* leg : {&character().leftLeg->transform(), &character().rightLeg->transform()}) {
      const std::vector<Capsule> got = Capsules(*leg);
      ASSERT_EQ(got.size(), c.capsules.size()) << c.name;
      for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(glm::distance(got[i].centre, c.capsules[i].centre), 0, 1e-4) << c.name << " capsule " << i;
        EXPECT_NEAR(got[i].height, c.capsules[i].height, 1e-4) << c.name << " capsule " << i;
        EXPECT_NEAR(got[i].degrees, c.capsules[i].degrees, 1e-3) << c.name << " capsule " << i;
        EXPECT_FLOAT_EQ(got[i].radius, c.capsules[i].radius) << c.name;
      }
    }
  }
}

TEST_F(LegSpinRules, ARedrawLiftsTheHubToTwoAboveTheGroundButNotInTheAir) {
  Stroke({{-1, 3}, {0, 2.5f}, {1, 3}});       // the first legs: no lift
  level_.RunUntil([&] { return false; }, 2);  // it settles on the ground
  engine::RaycastHit ground;
  ASSERT_TRUE(
      engine::Physics::Raycast(HubPosition(), {0, -1, 0}, ground, Character::MAX_Y, 1u << character().groundLayer))
      << "the hub stands within 2 of the ground";
  const float below = ground.distance;
  const Vec3 before = HubPosition();
  Stroke({{-1, 3}, {0, 2.0f}, {1, 3}});
  EXPECT_NEAR(HubPosition().y - before.y, Character::MAX_Y - below, 1e-3) << "lifted to 2 above the ground";

  // High in the air, nothing is within reach below: a redraw does not move it.
  character().transform().Translate({0, 30, 0});
  const Vec3 high = HubPosition();
  Stroke({{-1, 3}, {0, 2.2f}, {1, 3}});
  EXPECT_NEAR(HubPosition().y, high.y, 1e-4);
}

TEST_F(LegSpinRules, GravityAndTimeScaleAreTheLevelsOwnAndComeBack) {
  EXPECT_EQ(engine::Physics::gravity(), Vec3(0, Game::GRAVITY, 0));
  engine::Time::SetTimeScale(0.5f);
  Down({0, 5});
  EXPECT_FLOAT_EQ(game().saveTimeScale, 0.5f) << "read at the press";
  engine::Time::SetTimeScale(1);
  Drag({1, 5});
  Up({1, 5});
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f) << "written back at the release";
  EXPECT_EQ(game().saveTimeScale, 0);
  engine::Time::SetTimeScale(1);

  game().EndGame(true);
  EXPECT_EQ(engine::Physics::gravity(), gravityBefore_) << "restored on a refresh";
  game().BeginGame(true);
  EXPECT_EQ(engine::Physics::gravity(), Vec3(0, Game::GRAVITY, 0));
  game().EndGame(false);
  EXPECT_EQ(engine::Physics::gravity(), gravityBefore_);
}

}  // namespace
