/*
 * Starts an engine on virtual time with one packaged level and lets a test play it by stored
 * strokes, by direct pointer calls or by naming the gestures wanted. The constructor needs its
 * order: types and package folders come before anything is loaded, and the scene comes last, just
 * before the game begins. After that, time advances only when a frame is run. Stored strokes enter
 * through a system added to the engine, whereas drawing and clearing a row call the game object
 * itself, with no frame in between.
 */
#include "tests/gesturedance/level_fixture.h"

#include <algorithm>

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
#include "engine/ui/event_system.h"
#include "engine/ui/ui_types.h"
#include "games/gesturedance/RegisterGestureDanceTypes.h"
#include "games/props/RegisterPropTypes.h"
#include "services/util/Logger.h"
#include "sound/RegisterSoundTypes.h"

namespace gesturedance_test {

namespace {

void RegisterTypesOnce() {
  // The initialiser of a function-local static runs once per process, so a second Level in the
  // same test program registers nothing twice.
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
    RegisterPropTypes();
    RegisterGestureDanceTypes();
    Lumetta::Utilities::Logger::SetEchoToConsole(false);
    return true;
  }();
  (void)registered;
}

// Screen pixels to the main camera's world ray, as the game program sets it.
void ConnectPointerRays() {
  // The camera is looked up at each call, so this can be connected before a scene exists. With no
  // main camera the pixel position itself becomes the ray's x and y, pointing along +z from z =
  // -1000.
  engine::EventSystem::Get().screenToRay = [](const engine::Vec2& screen) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::PointerRay{{screen.x, screen.y, -1000}, {0, 0, 1}};
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    return engine::PointerRay{ray.origin, ray.direction};
  };
}

engine::PointerEventData PointerAt(const glm::vec2& p) {
  engine::PointerEventData e;
  e.pointerPressRaycast.worldPosition = e.pointerCurrentRaycast.worldPosition = {p.x, p.y, 0};
  return e;
}

}  // namespace

std::string PackageDir() { return std::string(DG_BINARY_DIR) + "/content"; }

// `beforeBegin`, if given, sees the loaded game before BeginGame runs, which makes it the place to
// change settings the start depends on.
Level::Level(const std::string& scene, double fps, const std::function<void(GestureDanceGame::Game&)>& beforeBegin)
    : fps_(fps), engine_(engine::EngineSettings{.virtualTime = true, .fps = fps}) {
  RegisterTypesOnce();
  engine::SetPackageDataPath(PackageDir());
  engine::SceneIndex::SetPackageRoot(PackageDir());
  engine::Input::Get();
  ConnectPointerRays();
  engine_.AddSystem(std::make_unique<engine::PhysicsWorld2D>());  // ray casts onto the drawing area
  engine::AudioSystem::Get();
  const auto soundTemplate = engine::Resources::Load("Sound/SoundSystem");
  if (soundTemplate) sound_ = soundTemplate->Instantiate()->GetComponent<SoundSystem>();
  EXPECT_NE(sound_, nullptr) << "the package's sound system template";
  engine_.Frame();
  EXPECT_NE(engine::SceneManager::Get().LoadScene(scene), nullptr) << scene;
  const std::vector<GestureDanceGame::Game*> games = engine_.FindObjectsOfType<GestureDanceGame::Game>();
  EXPECT_EQ(games.size(), 1u) << scene << " holds one game";
  // The expectation above only records a failure and carries on, so the throw is what keeps
  // front() from being called on an empty list.
  if (games.empty()) throw std::runtime_error(scene + ": no GestureDanceGame.Game");
  game_ = games.front();
  if (beforeBegin) beforeBegin(*game_);
  game_->BeginGame(false);
}

// The condition is tested before the clock, so one that already holds costs no frame, and one that
// comes true on the last frame still counts as success.
bool Level::RunUntil(const std::function<bool()>& done, double seconds) {
  const double end = now() + seconds;
  while (!done()) {
    if (now() >= end) return false;
    engine_.Frame();
  }
  return true;
}

void Level::PlayBot(const std::string& name) {
  std::vector<engine::ScriptedEvent> events;
  std::string error;
  // A failed ASSERT leaves only this function: the calling test goes on, without any strokes.
  ASSERT_TRUE(engine::TouchScript::Load(PackageDir() + "/Bots/" + name + ".json", events, error)) << error;
  engine_.AddSystem(std::make_unique<engine::TouchScript>(std::vector<engine::ScriptedEvent>{}))->Append(std::move(events));
}

// The front item is read afresh on each pass. The loop ends only once the row is empty, so it
// relies on ProcessGesture removing items when given the front one's name.
void Level::ClearRow() {
  while (!game_->gestureItems.empty()) game_->ProcessGesture(GestureDanceGame::GestureName(game_->gestureItems.front()->Gesture()));
}

// Needs at least one point. Points a, b, c give a press at a, drags to b and c, and a release at
// c; a single point gives a press and release with no drag. No frame runs in between, so the whole
// stroke falls at one moment of virtual time.
void Level::Draw(const std::vector<glm::vec2>& points) {
  engine::PointerEventData down = PointerAt(points.front());
  game_->OnPointerDown(&down);
  for (size_t i = 1; i < points.size(); ++i) {
    engine::PointerEventData drag = PointerAt(points[i]);
    game_->OnDrag(&drag);
  }
  engine::PointerEventData up = PointerAt(points.back());
  game_->OnPointerUp(&up);
}

float Level::Level_dB(const char* parameter) {
  float decibels = 0;
  EXPECT_TRUE(engine::AudioSystem::Get().mixer().GetFloat(parameter, decibels)) << parameter;
  return decibels;
}

// Spaces `count` points evenly by distance along the shape's first variant, then scales them by
// `size`. For a path (0,0), (3,0), (3,1) the running lengths are 0, 3, 4; with count 5 the targets
// are 0, 1, 2, 3, 4, and target 1 falls a third of the way along the first segment, at (1,0).
// `count` must be at least 2, since count - 1 is a divisor.
std::vector<glm::vec2> GestureStroke(GESTURES gesture, int count, float size) {
  static const std::vector<gesturegen::Shape> shapes = gesturegen::GestureShapes();
  const auto shape = std::find_if(shapes.begin(), shapes.end(), [gesture](const gesturegen::Shape& s) {
    return s.name == GestureDanceGame::GestureName(gesture);
  });
  EXPECT_NE(shape, shapes.end());
  const std::vector<glm::vec2>& path = shape->variants.front().path;
  std::vector<float> lengths{0};
  for (size_t i = 1; i < path.size(); ++i) lengths.push_back(lengths.back() + glm::distance(path[i - 1], path[i]));
  std::vector<glm::vec2> points;
  for (int k = 0; k < count; ++k) {
    const float at = lengths.back() * static_cast<float>(k) / static_cast<float>(count - 1);
    // Segment i runs from point i - 1 to point i. Target 0 finds index 0 and is raised to 1 so
    // that i - 1 exists; the upper bound catches a target rounded past the last length.
    const size_t i = std::clamp<size_t>(std::lower_bound(lengths.begin(), lengths.end(), at) - lengths.begin(), 1, path.size() - 1);
    const float span = lengths[i] - lengths[i - 1];
    // Two equal neighbouring points make a segment of length 0; the test avoids dividing by it.
    points.push_back(size * glm::mix(path[i - 1], path[i], span > 0 ? (at - lengths[i - 1]) / span : 0.0f));
  }
  return points;
}

}  // namespace gesturedance_test
