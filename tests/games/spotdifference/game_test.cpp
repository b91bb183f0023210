// The spotting rules on shipped levels: the touch size, one spot per tap,
// rings at every location, the count and the win.
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "games/spotdifference/Game.h"
#include "games/spotdifference/RegisterSpotDifferenceTypes.h"
#include "tests/level_support/shipped_level.h"

namespace {

// A shipped level, begun and run for one frame, with taps handed straight to the game. An optional
// change edits the loaded scene first.
class Pictures {
 public:
  explicit Pictures(const std::string& scene, const std::function<void(SpotDifferenceGame::Game&)>& change = {})
      : level_(60, [] { RegisterSpotDifferenceTypes(); }) {
    game_ = &level_.LoadGame<SpotDifferenceGame::Game>(scene);
    // The change has to come between loading and BeginGame, so that the game starts from the
    // edited scene; a spot switched off here, for instance, is left out of maxTarget.
    if (change) change(*game_);
    game_->BeginGame(false);
    level_.Frame();
  }
  SpotDifferenceGame::Game& game() { return *game_; }
  SpotDifferenceGame::SpotItem& spot(int i) { return *game_->items[i]; }
  engine::Vec3 Location(int spotIndex, int location) { return spot(spotIndex).items[location]->position(); }
  // Calls the click handler directly, without input events or a raycast. Only x and y are passed
  // on; the depth of the given point is dropped.
  void Tap(const engine::Vec3& at) {
    engine::PointerEventData tap = level_test::PointerAt({at.x, at.y});
    game_->OnPointerClick(&tap);
  }

 private:
  level_test::ShippedLevel level_;
  SpotDifferenceGame::Game* game_ = nullptr;
};

// Whole-unit places and a 3-4-5 offset, so that "on the edge" is exact.
TEST(SpotDifferenceTouch, ATapHitsWithinTheTouchSizeOfALocationEdgeIncluded) {
  Pictures pictures("SpotDifference_1", [](SpotDifferenceGame::Game& game) {
    engine::Transform& spot = *game.spotParent->GetChild(0);
    spot.gameObject().GetComponent<SpotDifferenceGame::SpotItem>()->touchSize = 5;
    // The two locations lie about 22 units apart, far more than twice the touch size of 5, so an
    // offset meant to miss one location cannot hit the other by accident.
    spot.GetChild(0)->SetPosition({1, 2, 0});
    spot.GetChild(1)->SetPosition({-1, -20, 0});
  });
  SpotDifferenceGame::SpotItem& spot = pictures.spot(0);
  struct Case {
    const char* where;
    engine::Vec3 offset;
    bool hit;
  };
  // Reach is the straight distance in all three axes, with the limit included. (3, -4, 0) gives 9
  // + 16 = 25, exactly 5 squared, and (0, 3, -4) gives the same through depth, while (3, 4.01, 0)
  // comes to about 5.008 and misses.
  const Case cases[] = {
      {"on the location", {0, 0, 0}, true},
      {"inside", {2, -1, 0}, true},
      {"on the edge", {0, 5, 0}, true},
      {"on the edge, diagonally", {3, -4, 0}, true},
      {"just outside", {5.01f, 0, 0}, false},
      {"outside, diagonally", {3, 4.01f, 0}, false},
      {"in depth within reach", {0, 3, -4}, true},
      {"in depth beyond it", {0, 0, 6}, false},
  };
  for (int location = 0; location < 2; ++location)
    for (const Case& c : cases)
      EXPECT_EQ(spot.IsHitSpot(pictures.Location(0, location) + c.offset), c.hit)
          << c.where << ", location " << location;
  // Must follow the loop: once the spot is active, IsHitSpot returns false even at the centre of a
  // location, and each expected hit above would fail.
  spot.ActiveSpot(pictures.game().lineRenderer.Get());
  EXPECT_FALSE(spot.IsHitSpot(pictures.Location(0, 0))) << "a found spot is never hit again";
}

TEST(SpotDifferenceTaps, AFoundSpotRingsEveryLocationAndCountsOnce) {
  Pictures pictures("SpotDifference_1");
  SpotDifferenceGame::Game& game = pictures.game();
  // Copied before the first tap, because finding the spot moves its locations in z; the depth
  // check below needs the old value.
  const engine::Vec3 inB = pictures.Location(0, 1);
  pictures.Tap(pictures.Location(0, 0));
  EXPECT_TRUE(pictures.spot(0).isActive);
  EXPECT_EQ(game.targetCount, 1);
  // The tap was on location 0 only, yet both locations must carry a ring: a mesh with vertices and
  // a renderer on the location's own object.
  for (int location = 0; location < 2; ++location) {
    engine::Transform& place = *pictures.spot(0).items[location];
    ASSERT_NE(place.gameObject().GetComponent<engine::MeshFilter>(), nullptr) << location;
    EXPECT_GT(place.gameObject().GetComponent<engine::MeshFilter>()->sharedMesh->VertexCount(), 0u);
    EXPECT_NE(place.gameObject().GetComponent<engine::MeshRenderer>(), nullptr);
  }
  EXPECT_FLOAT_EQ(pictures.spot(0).items[1]->position().z, inB.z - 0.1f) << "moved towards the camera";
  EXPECT_EQ(game.lineRenderer->positionCount(), 0) << "the ring builder is emptied again";
  pictures.Tap(inB);
  EXPECT_EQ(game.targetCount, 1) << "the other location of a found spot does nothing";
  pictures.Tap({40, 40, 0});
  EXPECT_EQ(game.targetCount, 1) << "a tap far from any spot does nothing";
}

TEST(SpotDifferenceTaps, ATapInReachOfTwoSpotsFindsOnlyTheFirst) {
  Pictures pictures("SpotDifference_1", [](SpotDifferenceGame::Game& game) {
    // Move the second spot's first location next to the first spot's.
    auto* first = game.spotParent->GetChild(0)->GetChild(0);
    auto* second = game.spotParent->GetChild(1)->GetChild(0);
    // The locations are 0.3 apart and the tap below lands halfway, 0.15 from each. Neither is
    // nearer, so the order of the spots decides, not the distance.
    second->SetPosition(first->position() + engine::Vec3(0.3f, 0, 0));
  });
  pictures.Tap(pictures.Location(0, 0) + engine::Vec3(0.15f, 0, 0));
  EXPECT_TRUE(pictures.spot(0).isActive);
  EXPECT_FALSE(pictures.spot(1).isActive);
  EXPECT_EQ(pictures.game().targetCount, 1);
}

TEST(SpotDifferenceTaps, TheLastSpotWinsAndInactiveSpotsDoNotCount) {
  Pictures pictures("SpotDifference_2", [](SpotDifferenceGame::Game& game) {
    // Switched off before BeginGame, so that 4 - 1 = 3 spots remain to be found.
    game.spotParent->GetChild(3)->gameObject().SetActive(false);  // four spots, one switched off
  });
  SpotDifferenceGame::Game& game = pictures.game();
  ASSERT_EQ(game.maxTarget, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(game.HasEnd()) << i;
    // i % 2 taps locations 0, 1, 0 in turn, so a find through either picture counts towards the
    // win. HasEnd is checked before each tap to show that two finds are not enough.
    pictures.Tap(pictures.Location(i, i % 2));
  }
  EXPECT_TRUE(game.HasWon()) << "the third find of three wins";
}

}  // namespace
