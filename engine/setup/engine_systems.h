#pragma once
// The engine's systems, made once at set-up in the order the frame loop runs
// them. Systems are never made on first use: the Get() of one that is
// missing throws (see engine/core/required_system.h). The order is what each
// system needs from the ones before it at the start of a frame:
//
//   RenderSystem     reads the window's events (touches, keys, focus, quit)
//                    and hands them on to Input; draws the frame at its end
//   TouchScript      plays the scripted touches that are due (a script file,
//                    the level bot, tests), queued like the window's
//   Input            turns this frame's queued touches and keys into state
//   EventSystem      UI pointer events from this frame's touches
//   SceneManager     finishes asynchronous scene loads
//   SdkPump          the SDK stand-ins' calls that are due
//   HttpClient       finished HTTP transfers
//   PhysicsWorld2D   the fixed steps of the 2D world, then
//   PhysicsWorld     those of the 3D world
//   AudioSystem      ends the frame's sounds
//   ParticleDrawing  particles and
//   CanvasRenderer   the UI canvas, drawn with the render system's frame
//
// So a touch from the window, from a script or from the level bot reaches
// the game in the frame it happens. A program adds its own systems (the
// level bot) after these; they run after them in every step.
#include "engine/core/engine.h"

namespace engine {

// Makes every engine system of `engine` in the order above. Call once, right
// after making the engine and before anything asks for a system.
void CreateEngineSystems(Engine& engine);

// An engine made with its systems: what the program runs on, and what tests
// and tools that play scenes set up.
class EngineWithSystems : public Engine {
 public:
  explicit EngineWithSystems(const EngineSettings& settings = {}) : Engine(settings) { CreateEngineSystems(*this); }
};

}  // namespace engine
