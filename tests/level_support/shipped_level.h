#pragma once
// Shared by the tests that play shipped levels: a headless engine on the
// virtual clock with the built package as its package folder, the engine's
// types registered, input, pointer rays through the main camera, the 2D
// and 3D physics worlds and the package's sound system; one level
// scene loaded, holding exactly one game of type G.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/event_data.h"
#include "sound/SoundSystem.h"
#include "tests/appcore_support/temp_data_dir.h"

namespace level_test {

std::string PackageDir();

// Registers the engine's types and connects the game's modules once per
// process, as the program does (drawgame::RegisterEngineTypes,
// ConnectBootServices), then `registerGame`.
void RegisterTypesOnce(const std::function<void()>& registerGame);

// True while a sound of id `from` ... `to` (both included) is playing.
bool IsPlayingOneOf(const SoundSystem& sound, int from, int to);

// A camera that draws what the main camera sees into a 180 x 320 CPU
// texture, after it (the null back end draws only CPU targets).
engine::Camera* AddViewOfMainCamera();

// A pointer event at a world point (z = 0), as the event system makes it.
engine::PointerEventData PointerAt(engine::Vec2 p, int pointerId = 0);

class ShippedLevel {
 public:
  // `seed` seeds the engine as --seed does the program.
  ShippedLevel(double fps, const std::function<void()>& registerGameTypes, uint64_t seed = 1);

  engine::Engine& engine() { return engine_; }
  SoundSystem* sound() { return sound_; }
  double now() { return engine_.time().unscaledTime; }
  void Frame() { engine_.Frame(); }
  // Runs frames for `seconds` of virtual time.
  void Run(double seconds);
  // Runs frames until `done` holds or `seconds` have passed; false on time-out.
  bool RunUntil(const std::function<bool()>& done, double seconds);
  // Replays the stored bot strokes content/Bots/`name`.json from now on.
  void PlayBot(const std::string& name);

  // Loads content/Scenes/`scene`.json and returns its one game.
  template <class G>
  G& LoadGame(const std::string& scene) {
    EXPECT_NE(engine::SceneManager::Get().LoadScene(scene), nullptr) << scene;
    const std::vector<G*> games = engine_.FindObjectsOfType<G>();
    EXPECT_EQ(games.size(), 1u) << scene << " holds one game";
    if (games.empty()) throw std::runtime_error(scene + ": no game in the scene");
    return *games.front();
  }

 private:
  appcore_test::TempDataDir dataDir_;
  engine::Engine engine_;
  SoundSystem* sound_ = nullptr;
};

}  // namespace level_test
