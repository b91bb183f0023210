#include "engine/setup/engine_systems.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/touch_script.h"
#include "engine/net/http_client.h"
#include "engine/particles/particle_drawing.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics3d/physics_world.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/sdk/sdk_pump.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/event_system.h"

namespace engine {

void CreateEngineSystems(Engine& engine) {
  engine.AddSystem(std::make_unique<RenderSystem>());
  engine.AddSystem(std::make_unique<TouchScript>(std::vector<ScriptedEvent>{}));
  engine.AddSystem(std::make_unique<Input>());
  engine.AddSystem(std::make_unique<EventSystem>());
  engine.AddSystem(std::make_unique<SceneManager>());
  engine.AddSystem(std::make_unique<SdkPump>());
  HttpClient* http = engine.AddSystem(std::make_unique<HttpClient>());
  // On the virtual clock a frame takes no real time: each frame with
  // transfers running waits up to one frame of real time for the network.
  if (engine.settings().virtualTime) http->SetFrameWait(1.0 / engine.settings().fps);
  engine.AddSystem(std::make_unique<PhysicsWorld2D>());
  engine.AddSystem(std::make_unique<PhysicsWorld>());
  engine.AddSystem(std::make_unique<AudioSystem>());
  engine.AddSystem(std::make_unique<ParticleDrawing>());
  engine.AddSystem(std::make_unique<CanvasRenderer>());
}

}  // namespace engine
