/*
 * Sets up an engine on virtual time with the program's own type registration, package folder and
 * systems, and gives tests the means to run it, replay stored strokes, listen for sounds and draw
 * the view. The constructor stops short of loading a level, which the test does afterwards through
 * LoadGame. From then on, time moves only as frames are run.
 */
#include "tests/level_support/shipped_level.h"

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/input/touch_script.h"
#include "engine/platform/data_paths.h"
#include "engine/render/render_texture.h"
#include "engine/scene/resources.h"
#include "main/EngineSetup.h"
#include "main/GameSetup.h"
#include "services/util/Logger.h"
#include "sound/RegisterSoundTypes.h"

namespace level_test {

std::string PackageDir() { return std::string(DG_BINARY_DIR) + "/content"; }

// Only the first call in a process does anything: a different `registerGame` passed later is never
// run. Tests sharing one program must therefore pass a function that registers every game type
// they need.
void RegisterTypesOnce(const std::function<void()>& registerGame) {
  static const bool registered = [&] {
    // The program's own set-up: every engine type and the links between
    // the game's modules, then the level's own kind.
    drawgame::RegisterEngineTypes();
    drawgame::ConnectBootServices();
    RegisterSoundTypes();
    registerGame();
    Lumetta::Utilities::Logger::SetEchoToConsole(false);
    return true;
  }();
  (void)registered;
}

// A sound id is an index into `clips`, so `from` must not be negative, while a `to` beyond the end
// is cut off. Every audio source in the engine is searched, not just those of `sound`.
bool IsPlayingOneOf(const SoundSystem& sound, int from, int to) {
  for (const engine::AudioSource* player : engine::Engine::Current().FindObjectsOfType<engine::AudioSource>()) {
    if (!player->isPlaying() || !player->clip) continue;
    for (int id = from; id <= to && id < static_cast<int>(sound.clips.size()); ++id)
      if (player->clip == sound.clips[id]) return true;
  }
  return false;
}

// Needs a main camera, so a scene must be loaded first. Position, rotation and size are copied
// once; the view does not follow if the main camera moves later.
engine::Camera* AddViewOfMainCamera() {
  const engine::Camera* main = engine::Camera::main();
  auto* go = engine::GameObject::Create("ViewCamera");
  go->transform().SetPosition(main->transform().position());
  go->transform().SetRotation(main->transform().rotation());
  engine::Camera* view = go->AddComponent<engine::Camera>();
  view->orthographic = true;
  view->orthographicSize = main->orthographicSize;
  view->backgroundColor = main->backgroundColor;
  view->cullingMask = main->cullingMask;
  view->depth = 5;
  view->targetTexture = std::make_shared<engine::RenderTexture>(180, 320);
  return view;
}

engine::PointerEventData PointerAt(engine::Vec2 p, int pointerId) {
  engine::PointerEventData e;
  e.pointerId = pointerId;
  e.pointerPressRaycast.worldPosition = e.pointerCurrentRaycast.worldPosition = {p.x, p.y, 0};
  return e;
}

ShippedLevel::ShippedLevel(double fps, const std::function<void()>& registerGameTypes, uint64_t seed)
    : engine_(engine::EngineSettings{.virtualTime = true, .fps = fps, .seed = seed}) {
  RegisterTypesOnce(registerGameTypes);
  engine::SetPackageDataPath(PackageDir());
  engine::SceneIndex::SetPackageRoot(PackageDir());
  drawgame::AddEngineSystems();
  if (const auto soundTemplate = engine::Resources::Load("Sound/SoundSystem"))
    sound_ = soundTemplate->Instantiate()->GetComponent<SoundSystem>();
  // This records a failure without stopping, so sound() can still return null afterwards.
  EXPECT_NE(sound_, nullptr) << "the package's sound system template";
  engine_.Frame();
}

void ShippedLevel::Run(double seconds) {
  // The small allowance absorbs rounding in the summed frame times. Run(1) at 60 frames per second
  // should take 60 frames; if the clock then read 0.9999999999, a bare comparison with 1 would run
  // a 61st.
  const double end = now() + seconds - 1e-6;
  while (now() < end) engine_.Frame();
}

bool ShippedLevel::RunUntil(const std::function<bool()>& done, double seconds) {
  const double end = now() + seconds;
  // A condition that already holds returns true without running a frame, even with `seconds` at 0.
  while (!done()) {
    if (now() >= end) return false;
    engine_.Frame();
  }
  return true;
}

void ShippedLevel::PlayBot(const std::string& name) {
  std::vector<engine::ScriptedEvent> events;
  std::string error;
  ASSERT_TRUE(engine::TouchScript::Load(PackageDir() + "/Bots/" + name + ".json", events, error)) << error;
  // Reached only if the file loaded; a failed ASSERT returns to the test, which goes on with no
  // strokes added.
  engine::TouchScript::Get().Append(std::move(events));
}

}  // namespace level_test
