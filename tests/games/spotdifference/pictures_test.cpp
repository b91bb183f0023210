// The committed picture pairs against their scenes: every spot's locations
// are the same point of the two pictures, the pictures differ there, and
// nowhere else.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_io.h"
#include "games/spotdifference/Game.h"
#include "games/spotdifference/RegisterSpotDifferenceTypes.h"
#include "tests/level_support/shipped_level.h"

namespace {

// Pixels closer than this to a spot may differ: the changed thing reaches
// past the tap radius (a tree's trunk, a flower's petals).
constexpr float CHANGED_THING_RADIUS = 50;

// Compares the largest difference of the three colour channels and ignores alpha. A channel may be
// off by up to 24 and still count as equal; 25 is a difference.
bool Differ(engine::Color32 a, engine::Color32 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 24;
}

// Ties a world point to a texel through the sprite's transform, so a point in picture A and one in
// picture B can be compared although the pictures stand in different places.
struct Picture {
  engine::SpriteRenderer* sprite;
  // A world point as the pixel of the picture's texture under it (rows from the bottom).
  engine::Vec2 Pixel(const engine::Vec3& world) const {
    const engine::Vec3 local = sprite->transform().InverseTransformPoint(world);
    // Local (0, 0) is the middle of the texture, hence the added half size. At 100 pixels per unit
    // on a texture 600 wide, local x = -1 becomes -100 + 300 = 200.
    return {local.x * sprite->pixelsPerUnit + sprite->sprite->Width() * 0.5f,
            local.y * sprite->pixelsPerUnit + sprite->sprite->Height() * 0.5f};
  }
};

TEST(SpotDifferencePictures, ThePicturesDifferAtEverySpotAndNowhereElse) {
  for (int n = 1; n <= 5; ++n) {
    const std::string name = "SpotDifference_" + std::to_string(n);
    SCOPED_TRACE(name);
    level_test::ShippedLevel level(60, [] { RegisterSpotDifferenceTypes(); });
    SpotDifferenceGame::Game& game = level.LoadGame<SpotDifferenceGame::Game>(name);
    game.BeginGame(false);
    const Picture a{level.engine().FindGameObject("PictureA")->GetComponent<engine::SpriteRenderer>()};
    const Picture b{level.engine().FindGameObject("PictureB")->GetComponent<engine::SpriteRenderer>()};
    // The sprites above serve for placement and scale only; the colours compared below come from
    // the image files loaded here.
    const auto pixelsA =
        engine::LoadTexture(level_test::PackageDir() + "/Art/SpotDifference/" + std::to_string(n) + "_a.png");
    const auto pixelsB =
        engine::LoadTexture(level_test::PackageDir() + "/Art/SpotDifference/" + std::to_string(n) + "_b.png");
    ASSERT_TRUE(pixelsA && pixelsB);
    // The loops below use A's bounds and coordinates for both images, so they must be equal in
    // size.
    ASSERT_EQ(pixelsA->Width(), pixelsB->Width());
    ASSERT_EQ(pixelsA->Height(), pixelsB->Height());

    std::vector<engine::Vec2> spots;
    for (const auto& spot : game.items) {
      ASSERT_EQ(spot->items.size(), 2u);
      const engine::Vec2 inA = a.Pixel(spot->items[0]->position()), inB = b.Pixel(spot->items[1]->position());
      EXPECT_LT(glm::distance(inA, inB), 1.0f) << "both locations mark the same point of the pictures";
      // The touch size is in world units; this turns it into texture pixels, which takes the
      // picture to be drawn at scale 1.
      const float radius = spot->touchSize * a.sprite->pixelsPerUnit;
      int different = 0;
      // Walks the square around the spot, while the distance test keeps only the disc that a tap
      // can hit. More than 100 pixels must differ inside it, so a player sees the change where the
      // tap counts.
      for (int y = static_cast<int>(inA.y - radius); y <= static_cast<int>(inA.y + radius); ++y)
        for (int x = static_cast<int>(inA.x - radius); x <= static_cast<int>(inA.x + radius); ++x)
          if (glm::distance(engine::Vec2(x, y), inA) <= radius &&
              Differ(pixelsA->GetPixel(x, y), pixelsB->GetPixel(x, y)))
            ++different;
      EXPECT_GT(different, 100) << "spot at pixel " << inA.x << ", " << inA.y;
      // A's pixel is enough for the search below, as B's was just checked to lie less than one
      // pixel away.
      spots.push_back(inA);
    }
    EXPECT_EQ(spots.size(), static_cast<size_t>(game.maxTarget));

    int elsewhere = 0;
    for (int y = 0; y < pixelsA->Height(); ++y)
      for (int x = 0; x < pixelsA->Width(); ++x) {
        // A pixel is excused if it is near any one of the spots. The limit is strict: at exactly
        // 50 pixels from a spot, a difference already counts as elsewhere, and a single one fails
        // the level.
        bool nearSpot = false;
        for (const engine::Vec2& spot : spots)
          nearSpot = nearSpot || glm::distance(engine::Vec2(x, y), spot) < CHANGED_THING_RADIUS;
        if (!nearSpot && Differ(pixelsA->GetPixel(x, y), pixelsB->GetPixel(x, y))) ++elsewhere;
      }
    EXPECT_EQ(elsewhere, 0) << "a difference that is no spot";
  }
}

}  // namespace
