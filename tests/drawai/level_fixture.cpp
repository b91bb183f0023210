/*
 * Boots a level on a 60 frames a second virtual clock, drives it by hand and collects what it
 * does. The Level constructor does the whole setup in a fixed order: types, content paths, physics
 * and audio, the sound template, the scene, then the game and its callbacks. After that time moves
 * only when a caller runs frames, while the pointer methods call the game's handlers at once
 * without running one. The callbacks fill said_ and predictions_, which tests read back between
 * frames.
 */
#include "tests/drawai/level_fixture.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/input/touch_script.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/register_physics2d.h"
#include "engine/platform/data_paths.h"
#include "engine/render/camera.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_types.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_index.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_types.h"
#include "games/drawai/RegisterDrawAITypes.h"
#include "play/BaseGame.h"
#include "services/util/Logger.h"
#include "sound/RegisterSoundTypes.h"
#include "ui/UIManager.h"

namespace drawai_test {

namespace {

// The static local runs its initialiser on the first call only, so many Levels in one process
// register each type once.
void RegisterTypesOnce() {
  static const bool registered = [] {
    engine::Resources::RegisterAssetLoaders();
    engine::RegisterRenderAssetLoaders();
    engine::RegisterRenderTypes();
    engine::RegisterUITypes();
    engine::RegisterAnimationTypes();
    engine::RegisterAudioTypes();
    engine::RegisterParticleTypes();
    engine::RegisterPhysics2DTypes();
    RegisterSoundTypes();
    RegisterViewStackTypes();
    BaseGame::RegisterBaseGameTypes();
    RegisterDrawAITypes();
    Lumetta::Utilities::Logger::SetEchoToConsole(false);
    return true;
  }();
  (void)registered;
}

// Screen pixels to the main camera's world ray, as the game program sets it.
void ConnectPointerRays() {
  // The camera is looked up on each call, so a scene loaded later brings its own. With no main
  // camera, the pixel position itself serves as world x and y, on a ray along +z from z = -1000.
  engine::EventSystem::Get().screenToRay = [](const engine::Vec2& screen) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::PointerRay{{screen.x, screen.y, -1000}, {0, 0, 1}};
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    return engine::PointerRay{ray.origin, ray.direction};
  };
}

// Press and current raycast get the same point, so a handler may read either one.
engine::PointerEventData PointerAt(engine::Vec2 p, int pointerId) {
  engine::PointerEventData e;
  e.pointerId = pointerId;
  e.pointerPressRaycast.worldPosition = e.pointerCurrentRaycast.worldPosition = {p.x, p.y, 0};
  return e;
}

}  // namespace

std::string PackageDir() { return std::string(DG_BINARY_DIR) + "/content"; }

// The temporary data folder is declared before engine_, so it exists before the engine starts and
// outlives it.
Level::Level(const std::string& scene) : engine_(engine::EngineSettings{.virtualTime = true, .fps = 60}) {
  RegisterTypesOnce();
  engine::SetPackageDataPath(PackageDir());
  engine::SceneIndex::SetPackageRoot(PackageDir());
  engine::Input::Get();
  ConnectPointerRays();
  engine_.AddSystem(std::make_unique<engine::PhysicsWorld2D>());  // ray casts onto the drawing area
  engine::AudioSystem::Get();
  // A missing template leaves sound_ null and is reported below, but setup goes on.
  if (const auto soundTemplate = engine::Resources::Load("Sound/SoundSystem"))
    sound_ = soundTemplate->Instantiate()->GetComponent<SoundSystem>();
  EXPECT_NE(sound_, nullptr) << "the package's sound system template";
  engine_.Frame();
  // ASSERT macros return from the function, which a constructor does not allow, so these checks
  // use EXPECT. The throw below covers the one case that cannot continue, since front() needs a
  // game.
  EXPECT_NE(engine::SceneManager::Get().LoadScene(scene), nullptr) << scene;
  const std::vector<DrawAI::Game*> games = engine_.FindObjectsOfType<DrawAI::Game>();
  EXPECT_EQ(games.size(), 1u) << scene << " holds one game";
  if (games.empty()) throw std::runtime_error(scene + ": no DrawAI.Game");
  game_ = games.front();
  game_->BeginGame(false);
  // The callbacks capture this, so a Level must stay at its address while the game lives. Without
  // a tensorModel, predictions_ stays 0.
  game_->SetDialogAction([this](const std::string& text) { said_.push_back(text); });
  if (game_->tensorModel)
    game_->tensorModel->OnPredictionReponseEvent.Add([this](const std::string&, bool) { ++predictions_; });
  engine_.Frame();
}

void Level::Run(double seconds) {
  // The small margin absorbs rounding in the summed frame times: Run(0.5) is 30 frames, not 31
  // when the clock lands just short of the end. A part of a frame counts as a whole one.
  const double end = now() + seconds - 1e-6;
  while (now() < end) engine_.Frame();
}

bool Level::RunUntil(const std::function<bool()>& done, double seconds) {
  const double end = now() + seconds;
  // The condition is tested before the clock, so one that already holds needs no frame, and one
  // met by the last frame still counts as success.
  while (!done()) {
    if (now() >= end) return false;
    engine_.Frame();
  }
  return true;
}

void Level::PlayBot(const std::string& name) {
  std::vector<engine::ScriptedEvent> events;
  std::string error;
  // A failed load returns here, before a system is added to the engine.
  ASSERT_TRUE(engine::TouchScript::Load(PackageDir() + "/Bots/" + name + ".json", events, error)) << error;
  engine_.AddSystem(std::make_unique<engine::TouchScript>(std::vector<engine::ScriptedEvent>{}))->Append(std::move(events));
}

void Level::Down(engine::Vec2 p, int pointerId) {
  engine::PointerEventData e = PointerAt(p, pointerId);
  game_->OnTouchDown(&e);
}

void Level::Drag(engine::Vec2 p, int pointerId) {
  engine::PointerEventData e = PointerAt(p, pointerId);
  game_->OnTouchDrag(&e);
}

void Level::Up(engine::Vec2 p, int pointerId) {
  engine::PointerEventData e = PointerAt(p, pointerId);
  game_->OnTouchUp(&e);
}

// Needs at least one point. Three points give Down(p0), Drag(p1), Drag(p2), Up(p2); a single point
// gives Down and Up with no drag between.
void Level::Stroke(const std::vector<engine::Vec2>& points) {
  Down(points.front());
  for (size_t i = 1; i < points.size(); ++i) Drag(points[i]);
  Up(points.back());
}

int InkPixels(const engine::Texture& canvas) {
  const engine::Color32 white{255, 255, 255, 255};
  int count = 0;
  for (const engine::Color32& p : canvas.Pixels()) count += p != white;
  return count;
}

}  // namespace drawai_test
