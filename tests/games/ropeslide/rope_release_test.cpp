// Pressing, releasing and the snap to the end point.
#include "tests/games/ropeslide/rope_level_fixture.h"

namespace {

using engine::Vec3;
using State = RopeSlide::Game::STATE;

class RopeRelease : public rope_test::RopeLevel {};

struct ReleaseCase {
  float distanceFromEnd;
  bool snaps;
};

TEST_F(RopeRelease, SnapsToTheEndPointOnlyWithinItsRadius) {
  // The cases bracket the snap radius: letting go 0.99 away still snaps, 1.2 away does not.
  for (const ReleaseCase c : {ReleaseCase{0.8f, true}, ReleaseCase{0.99f, true}, ReleaseCase{1.2f, false}}) {
    SCOPED_TRACE(c.distanceFromEnd);
    RopeSlide::Game& game = Build({0, 0}, {4, 0}, {});
    game.PressAt({0, 0, 0});
    DragThrough({{4 - c.distanceFromEnd, 0}});
    game.Release();
    if (c.snaps) {
      EXPECT_EQ(game.state, State::GOING_DOWN);
      // The end point has to reach the stored rope, the handle and the drawn line alike. A snap
      // that missed one would leave them apart.
      EXPECT_EQ(game.positions.back(), Vec3(4, 0, 0));
      EXPECT_EQ(handle_->transform().position(), Vec3(4, 0, 0));
      EXPECT_EQ(line_->positions.back(), Vec3(4, 0, 0));
      game.DragTo({2, 2, 0});
      EXPECT_EQ(game.positions.back(), Vec3(4, 0, 0)) << "a finished rope is frozen";
    } else {
      EXPECT_EQ(game.state, State::DRAG_ROPE);
      EXPECT_NEAR(game.positions.back().x, 4 - c.distanceFromEnd, 1e-4) << "the rope stays where it was let go";
      game.DragTo({1, 1, 0});
      EXPECT_NE(game.positions.back(), Vec3(1, 1, 0)) << "released: the handle no longer follows";
      // Pressing at the rope's last point takes hold of the handle again. The single drag that
      // follows ends 0.1 from the end point, well within the radius.
      game.PressAt(game.positions.back());
      game.DragTo({4, 0.1f, 0});
      game.Release();
      EXPECT_EQ(game.state, State::GOING_DOWN) << "the rope can be taken up again";
    }
    engine::GameObject::Destroy(&game.gameObject());
    // The frame lets the destruction take effect before the next level is built.
    engine_.Frame();
  }
}

TEST_F(RopeRelease, APressFartherThanItsReachFromTheHandleDoesNothing) {
  RopeSlide::Game& game = Build({0, 0}, {4, 0}, {});
  // The reach lies between 2.4 and 2.6. Since this press takes no hold, the drag after it must
  // leave the rope empty and the handle in place.
  game.PressAt({2.6f, 0, 0});
  game.DragTo({3, 0, 0});
  EXPECT_TRUE(game.positions.empty());
  EXPECT_EQ(handle_->transform().position(), Vec3(0, 0, 0));
  game.PressAt({2.4f, 0, 0});
  // A press within reach also pulls the handle along at once: the rope holds the handle's old
  // place and then the pressed point.
  EXPECT_EQ(game.positions, (std::vector<Vec3>{{0, 0, 0}, {2.4f, 0, 0}})) << "within reach the rope starts";
}

TEST_F(RopeRelease, TheRopeShowsItsFinishColourNearTheEndPoint) {
  RopeSlide::Game& game = Build({0, 0}, {4, 0}, {});
  game.ropeFinishColor = {0, 1, 0, 1};
  game.ropeInActionColor = {1, 1, 1, 1};
  // The colour is read back from the line's shared material, so one must be set before dragging.
  line_->SetSharedMaterial(std::make_shared<engine::Material>(engine::FindShader("Line/VertexColor")));
  game.PressAt({0, 0, 0});
  // Here the handle is 0.6 from the end and below 0.4, so the colour changes between the two. That
  // is closer than the snap, which already works at 0.99.
  DragThrough({{3.4f, 0}});
  EXPECT_EQ(line_->sharedMaterial->GetColor("_Color"), game.ropeInActionColor);
  DragThrough({{3.6f, 0}});
  EXPECT_EQ(line_->sharedMaterial->GetColor("_Color"), game.ropeFinishColor);
}

}  // namespace
