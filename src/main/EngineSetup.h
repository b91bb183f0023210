#pragma once
// Everything the program sets up before loading its first scene: the type
// registrations of every engine module, the engine's systems in frame-loop
// order, and the fonts of the UI.
#include <string>

namespace engine {
class Engine;
}

namespace drawgame {

// Registers every engine component and asset type for scene files.
void RegisterEngineTypes();
// Makes the engine's systems in frame-loop order (CreateEngineSystems) and
// points the UI event system at the main camera. Call right after making
// the engine, before anything asks for a system.
void AddEngineSystems();
// Ends the run as a phone ends an app that is left: it is paused first
// (so what services store on pause, such as the sound settings, is stored)
// and then quits. The desktop window's close button sends only a quit.
void EndRun(engine::Engine& engine);
// Reads the package's project settings (layer names and collisions) and
// loads the UI fonts from "<content>/Fonts".
void LoadPackageSettings(const std::string& contentDir);

}  // namespace drawgame
