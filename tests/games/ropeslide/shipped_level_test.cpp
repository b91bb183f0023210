// RopeSlide_1 as shipped, in a headless engine with the package's sound
// system: the level's 2D gravity while it runs (restored at its end) and
// the sounds of departures and arrivals.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_system.h"
#include "engine/core/layers.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics_world.h"
#include "engine/physics3d/register_physics3d.h"
#include "games/ropeslide/Game.h"
#include "games/ropeslide/RegisterRopeSlideTypes.h"
#include "sound/SoundSystem.h"
#include "tests/level_support/shipped_level.h"
#include "ui/UIManager.h"

namespace {

// Sound ids of the effects playing now.
std::set<int> PlayingEffects(level_test::ShippedLevel& level) {
  // An id is the clip's index in the sound system's list, and a source matches by holding the very
  // same clip, not one with equal content. Empty slots in the list are skipped, and without a
  // sound system the set stays empty.
  std::set<int> ids;
  SoundSystem* sound = level.sound();
  for (engine::AudioSource* source : level.engine().FindObjectsOfType<engine::AudioSource>())
    if (source->isPlaying() && sound)
      for (size_t id = 0; id < sound->clips.size(); ++id)
        if (sound->clips[id] && source->clip == sound->clips[id]) ids.insert(static_cast<int>(id));
  return ids;
}

TEST(RopeSlideShippedLevel, GravityWhileRunningAndTheSoundsOfTheRide) {
  // The types are registered through the callback given to the level, ahead of LoadGame below,
  // which needs them to build the scene's components.
  level_test::ShippedLevel level(60, [] {
    RegisterViewStackTypes();
    BaseGame::RegisterBaseGameTypes();
    engine::RegisterPhysics3DTypes();  // the handle's pointer collider
    RegisterRopeSlideTypes();
  });
  engine::Layers::LoadSettings(level_test::PackageDir() + "/ProjectSettings/layers.json");
  ASSERT_NE(level.sound(), nullptr);
  // Read before BeginGame, which puts the level's own gravity in place; the last check compares
  // against this value after EndGame.
  const engine::Vec2 before = engine::Physics2D::gravity();
  RopeSlide::Game& game = level.LoadGame<RopeSlide::Game>("RopeSlide_1");
  game.BeginGame(false);
  EXPECT_EQ(engine::Physics2D::gravity(), game.gameGravity);

  // The bot's way round the rock, in world points, then a held finger.
  game.PressAt(game.startPoint->position());
  // Each leg is cut into about a hundred drags, some 0.04 units each on this 4.3-unit leg. One
  // long jump could pass the corner without bending the rope there. Rounding in t may leave out
  // the very last step, which does no harm here because the next leg starts at this leg's end
  // point.
  for (float t = 0; t <= 1; t += 0.01f)
    game.DragTo(glm::mix(engine::Vec3(-2.5f, 2.4f, 0), engine::Vec3(1.6f, 1, 0), t));
  for (float t = 0; t <= 1; t += 0.01f) game.DragTo(glm::mix(engine::Vec3(1.6f, 1, 0), engine::Vec3(2.2f, 0, 0), t));
  for (float t = 0; t <= 1; t += 0.01f)
    game.DragTo(glm::mix(engine::Vec3(2.2f, 0, 0), engine::Vec3(2.9f, -3.3f, 0), t));
  game.Release();
  ASSERT_EQ(game.state, RopeSlide::Game::STATE::GOING_DOWN);
  // The three points are the fixed start, the one bend and the handle.
  EXPECT_EQ(game.positions.size(), 3u) << "bent once, round the rock";
  // The touch is only queued here, so a frame has to run before the game can react to it. No Up
  // follows: the finger stays down for the whole ride.
  engine::Input::Get().QueueTouch({engine::RawTouchEvent::Kind::Down, 0, {360, 150}});
  level.Frame();
  const std::set<int> departure = PlayingEffects(level);
  // Each count is 0 or 1, so the sum is nonzero as soon as one of the four sounds is playing. The
  // set was taken right after the frame, while the effect can still be heard.
  EXPECT_TRUE(departure.count(static_cast<int>(ExSoundIDs::SFX_COLLECT_ITEM_1)) +
              departure.count(static_cast<int>(ExSoundIDs::SFX_COLLECT_ITEM_2)) +
              departure.count(static_cast<int>(ExSoundIDs::SFX_COLLECT_ITEM_3)) +
              departure.count(static_cast<int>(ExSoundIDs::SFX_COLLECT_ITEM_4)))
      << "a collect sound with the first departure";
  ASSERT_TRUE(level.RunUntil([&] { return game.HasEnd(); }, 20));
  EXPECT_TRUE(game.HasWon());
  EXPECT_EQ(game.targetCount, 5);
  game.EndGame(false);
  EXPECT_EQ(engine::Physics2D::gravity(), before) << "the gravity from before the level";
  // The layer settings loaded above are shared by the whole process, so they are put back for the
  // tests that follow.
  engine::Layers::ResetToDefaults();
}

}  // namespace
