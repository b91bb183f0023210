#include "main/EngineSetup.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/particles/particle_drawing.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/register_physics2d.h"
#include "engine/physics3d/physics_world.h"
#include "engine/physics3d/register_physics3d.h"
#include "engine/platform/console.h"
#include "engine/render/camera.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_system.h"
#include "engine/render/render_types.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas_renderer.h"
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
  engine::Input::Get();
  engine::EventSystem::Get().UseMainCamera();
  engine::SceneManager::Get();
  engine::Engine::Current().AddSystem(std::make_unique<engine::PhysicsWorld2D>());
  engine::Engine::Current().AddSystem(std::make_unique<engine::PhysicsWorld>());
  engine::AudioSystem::Get();
  engine::RenderSystem::Get();
  engine::ParticleDrawing::Get();
  engine::CanvasRenderer::Get();
}

void EndRun(engine::Engine& engine) {
  engine.SendApplicationPause(true);
  engine.SendApplicationQuit();
}

void LoadPackageSettings(const std::string& contentDir) {
  engine::Layers::LoadSettings(contentDir + "/ProjectSettings/layers.json");
  if (engine::UiFonts::Get().LoadPackages(contentDir + "/Fonts") == 0)
    engine::LogWarning(contentDir + "/Fonts: no font packages; UI text will not show");
}

}  // namespace drawgame
