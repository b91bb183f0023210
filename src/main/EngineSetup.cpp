/*
 * Prepares the engine in steps that main runs in order: systems first, since they need the current
 * Engine, then type registration, then the package's layers and fonts, and only then the first
 * scene. EndRun closes the run once the frame loop has returned.
 */
#include "main/EngineSetup.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/register_physics2d.h"
#include "engine/physics3d/register_physics3d.h"
#include "engine/platform/console.h"
#include "engine/render/camera.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_types.h"
#include "engine/scene/resources.h"
#include "engine/setup/engine_systems.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_fonts.h"
#include "engine/ui/ui_types.h"

namespace drawgame {

void RegisterEngineTypes() {
  engine::Resources::RegisterAssetLoaders();
  engine::RegisterRenderAssetLoaders();
  engine::RegisterRenderTypes();
  engine::RegisterUITypes();
  engine::RegisterAnimationTypes();
  engine::RegisterAudioTypes();
  engine::RegisterParticleTypes();
  engine::RegisterPhysics2DTypes();
  engine::RegisterPhysics3DTypes();
  engine::RegisterPlatformTypes();
}

void AddEngineSystems() {
  engine::CreateEngineSystems(engine::Engine::Current());
  // The event system is asked for only after CreateEngineSystems has run.
  engine::EventSystem::Get().UseMainCamera();
}

void EndRun(engine::Engine& engine) {
  engine.SendApplicationPause(true);
  engine.SendApplicationQuit();
}

void LoadPackageSettings(const std::string& contentDir) {
  engine::Layers::LoadSettings(contentDir + "/ProjectSettings/layers.json");
  // Only a count of zero is reported, and the run goes on without fonts.
  if (engine::UiFonts::Get().LoadPackages(contentDir + "/Fonts") == 0)
    engine::LogWarning(contentDir + "/Fonts: no font packages; UI text will not show");
}

}  // namespace drawgame
