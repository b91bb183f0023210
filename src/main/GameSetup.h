#pragma once
// The game's side of start-up: the scene-file types of every game module.
namespace drawgame {

// Registers the component types of the view stack, sound, localisation,
// services, ads, play loop, props, boot sequence and mini-games. Call after
// RegisterEngineTypes.
void RegisterGameTypes();
// Connects the modules that reach each other through seams, once per
// process: the start-up sequence's services (install attribution, audio
// ads, the sketch model prepared on a worker once the boot is done) and the
// level catalogue's links (winning the running game, pushing views such as
// the rating prompt, the game view's HUD, the banner, turning ads off, the
// mediation debugger, the console's stand-in commands).
void ConnectBootServices();

}  // namespace drawgame
