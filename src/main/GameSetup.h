#pragma once
// The game's side of start-up: the scene-file types of every game module.
namespace drawgame {

// Registers the component types of the view stack, sound, localisation,
// services, ads, play loop, props, boot sequence and mini-games. Call after
// RegisterEngineTypes.
void RegisterGameTypes();
// Connects the start-up sequence to the services it reaches through seams
// (install attribution, audio ads).
void ConnectBootServices();

}  // namespace drawgame
