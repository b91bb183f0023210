// Manicure's rules on the shipped levels: flights between the nails,
// trimming with the cutter's trigger, the layer ending rule, the per-nail
// flags, the ray that paints and the space key.
#include "engine/input/input.h"
#include "games/manicure/DrawCanvas.h"
#include "games/manicure/NailItem.h"
#include "games/manicure/NailPainter.h"
#include "games/manicure/NailPartsHandler.h"
#include "tests/games/manicure/nail_fixture.h"

namespace manicure_test {
namespace {

using engine::Vec2;

TEST(ManicureFlights, TheFirstTouchFliesToTheFirstNailAndTrimmingBegins) {
  Nails nails("Manicure_2");
  ManicureGame::Game& game = nails.game();
  nails.Run(1);
  EXPECT_EQ(game.state, State::IDLE) << "nothing happens before a touch";
  ASSERT_TRUE(nails.StartTrimming());
  EXPECT_EQ(game.fingerIndex, 0);
  const engine::Transform& spot = *game.cameraPosition[1];
  EXPECT_NEAR(glm::distance(game.mainCamera->transform().position(), spot.position()), 0, 1e-4f)
      << "the camera is at the first nail's close-up";
  EXPECT_TRUE(game.touchZone->gameObject().activeSelf());
  EXPECT_TRUE(game.nailCutter->gameObject().activeSelf());
  EXPECT_TRUE(game.currentNailParts->isActive);
}

// Level 3's first nail is passed by: the first flight starts at the overview
// and ends at the first nail without the flag.
TEST(ManicureFlights, BypassedNailsAreNotVisited) {
  Nails nails("Manicure_3");
  ManicureGame::Game& game = nails.game();
  ASSERT_TRUE(game.nails[0]->ShouldByPass);
  ASSERT_TRUE(nails.StartTrimming());
  EXPECT_EQ(game.fingerIndex, 1);
  EXPECT_NEAR(glm::distance(game.mainCamera->transform().position(), game.cameraPosition[2]->position()), 0, 1e-4f);
  EXPECT_FALSE(game.nailParts[0]->gameObject().activeSelf()) << "an auto-finished nail's parts are hidden";
  EXPECT_EQ(game.nails[0]->backgroundLayerRoot->children().size(), game.nails[0]->paintLayers.size())
      << "and all its layers are shown finished";
}

TEST(ManicureTrimming, EveryLoosePartMustBeCutBeforePainting) {
  Nails nails("Manicure_1");
  ManicureGame::Game& game = nails.game();
  ASSERT_TRUE(nails.StartTrimming());
  ManicureGame::NailPartsHandler& parts = *game.currentNailParts;
  ASSERT_EQ(parts.items.size(), 3u);
  nails.Stroke(nails.EdgeSweep(-0.3f, -0.22f));  // only the left part
  EXPECT_EQ(game.state, State::CUTTING_NAILS);
  int cut = 0;
  for (const auto& part : parts.items) cut += part->IsHit();
  EXPECT_EQ(cut, 1);
  nails.Stroke({{0, 0}, {0.1f, 0}});  // the middle of the nail: no part there
  EXPECT_EQ(game.state, State::CUTTING_NAILS);
  nails.Stroke(nails.EdgeSweep());
  EXPECT_EQ(game.state, State::DRAWING) << "the set passed on a drag";
  EXPECT_FALSE(parts.isActive);
  EXPECT_EQ(game.currentNailParts.Get(), nullptr);
  nails.Run(0.6);
  for (const auto& part : parts.items) EXPECT_FALSE(part->gameObject().activeSelf()) << "cut parts drop and hide";
}

TEST(ManicureTrimming, ASetWithoutPartsPassesOnTheFirstDrag) {
  Nails nails("Manicure_1", [](ManicureGame::Game& game) {  // the parts moved out of the set
    std::vector<ManicureGame::NailPart*> parts;
    game.nailParts[0]->gameObject().GetComponentsInChildren(parts, true);
    for (ManicureGame::NailPart* part : parts) part->transform().SetParent(nullptr);
  });
  ASSERT_TRUE(nails.StartTrimming());
  EXPECT_TRUE(nails.game().currentNailParts->items.empty());
  nails.Stroke({{0.01f, 0}}, true);
  EXPECT_EQ(nails.game().state, State::DRAWING);
}

// A layer ends on the first release after the tool went more than 0.16
// from the touch area's origin; the painted coverage is not measured.
TEST(ManicureLayers, ALayerEndsOnAReleaseAfterALongEnoughDrag) {
  Nails nails("Manicure_2");
  ManicureGame::Game& game = nails.game();
  ASSERT_TRUE(nails.StartTrimming());
  nails.Stroke(nails.EdgeSweep());
  ASSERT_EQ(game.state, State::DRAWING);
  EXPECT_EQ(game.layerIndex, 0);
  nails.Stroke({{0.05f, 0.05f}, {0.1f, 0.1f}});  // 0.141 from the origin at most
  EXPECT_EQ(game.layerIndex, 0) << "a short drag does not finish the layer";
  EXPECT_EQ(game.state, State::DRAWING);
  nails.Stroke({{0.1f, 0.1f}, {0.15f, 0.1f}});  // 0.18 at the end
  EXPECT_EQ(game.layerIndex, 1) << "the next release after a longer drag does";
  EXPECT_EQ(game.state, State::DRAWING);
  ManicureGame::NailItem& nail = *game.nails[0];
  EXPECT_EQ(nail.backgroundLayerRoot->children().size(), 2u) << "the finished layer's fill and the new one's";
  EXPECT_EQ(game.canvasRenderer->maskIndex(), 1);
  nails.Stroke({{0.2f, 0}});
  EXPECT_EQ(game.state, State::ZOOM_OUT) << "after the last layer the camera leaves for the next nail";
  ASSERT_TRUE(nails.RunUntil(State::CUTTING_NAILS, 2));
  EXPECT_EQ(game.fingerIndex, 1);
  nails.Stroke(nails.EdgeSweep());
  nails.Stroke({{0.2f, 0}});
  nails.Stroke({{0.2f, 0}});
  EXPECT_EQ(game.state, State::FINISH_ALL) << "the last nail's last layer ends the level";
  ASSERT_TRUE(nails.RunUntil(State::WIN, 2));
  EXPECT_TRUE(game.HasWon());
  EXPECT_NEAR(glm::distance(game.mainCamera->transform().position(), game.cameraPosition[0]->position()), 0, 1e-4f);
}

TEST(ManicureLayers, ANailWhoseLayersAreAllPaintedIsLeftAfterTrimming) {
  Nails nails("Manicure_2", [](ManicureGame::Game& game) {
    game.nails[0]->skipLayers = static_cast<int>(game.nails[0]->paintLayers.size());
  });
  ManicureGame::Game& game = nails.game();
  ASSERT_TRUE(nails.StartTrimming());
  nails.Stroke(nails.EdgeSweep());
  EXPECT_EQ(game.state, State::ZOOM_OUT);
}

TEST(ManicureLayers, TheSpaceKeySkipsTheTrimmingAndThenALayer) {
  Nails nails("Manicure_2");
  ManicureGame::Game& game = nails.game();
  ASSERT_TRUE(nails.StartTrimming());
  const auto press = [&] {
    engine::Input::Get().QueueKey("space", true);
    nails.Frame();
    engine::Input::Get().QueueKey("space", false);
    nails.Frame();
  };
  press();
  EXPECT_EQ(game.state, State::DRAWING);
  EXPECT_EQ(game.layerIndex, 0);
  press();
  EXPECT_EQ(game.layerIndex, 1);
}

// The pen stands where the ray through the tool point meets the nail and
// paints there; off the nail it shows its normal tip and stands on the
// touch area. The first stamp of a layer lies at the first hit.
TEST(ManicurePainting, TheRayPaintsWhereItMeetsTheNailAndNothingElsewhere) {
  Nails nails("Manicure_1");
  ManicureGame::Game& game = nails.game();
  ASSERT_TRUE(nails.StartTrimming());
  nails.Stroke(nails.EdgeSweep());
  ASSERT_EQ(game.state, State::DRAWING);
  const engine::RenderTexture& canvas = *game.canvasRenderer->Canvas()->Texture();
  const auto painted = [&](Vec2 uv) {
    return canvas
        .GetPixel(static_cast<int>(uv.x * (canvas.Width() - 1)), static_cast<int>(uv.y * (canvas.Height() - 1)))
        .a;
  };
  nails.Stroke({{0.05f, -0.1f}}, true);
  ManicureGame::NailPainter& pen = *game.painter;
  EXPECT_TRUE(pen.draw_tip->activeSelf());
  EXPECT_FALSE(pen.normal_tip->activeSelf());
  EXPECT_NEAR(glm::distance(pen.transform().position(), game.targetPosition), 0, 1e-5f);
  const Vec2 hitUv = game.targetTexcoord;
  EXPECT_GT(hitUv.x, 0.5f);
  EXPECT_LT(hitUv.y, 0.5f);
  EXPECT_GT(painted(hitUv), 200) << "paint at the hit";
  EXPECT_EQ(painted({0.02f, 0.02f}), 0) << "the first stamp did not start at (0, 0)";
  EXPECT_EQ(painted({0.9f, 0.9f}), 0);

  nails.Stroke({{3, 3}}, true);  // far off the nail
  EXPECT_FALSE(pen.draw_tip->activeSelf());
  EXPECT_TRUE(pen.normal_tip->activeSelf());
  const engine::Vec3 onArea = game.touchZone->TransformPoint(game.drawPosition);
  EXPECT_NEAR(glm::distance(game.targetPosition, onArea), 0, 1e-4f) << "the tool stands on the touch area";
  EXPECT_EQ(painted({0.9f, 0.9f}), 0) << "a miss paints nothing";
}

}  // namespace
}  // namespace manicure_test
