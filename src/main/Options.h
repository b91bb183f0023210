#pragma once
// The drawgame command line.
#include <cstdint>
#include <optional>
#include <string>

namespace drawgame {

struct Options {
  bool headless = false;
  bool demo = false;              // headless scripted demo (the play command without a display)
  std::optional<int64_t> frames;  // stop after this many frames
  double fps = 60;
  std::optional<uint64_t> seed;  // random seed (unset: see SeedFor)
  std::string dataDir;           // persistent data folder ("" = default)
  std::string contentDir;        // package data folder ("" = default)
  std::string scene;             // start this scene directly
  std::string script;            // scripted touches (JSON)
  int bot = 0;                   // play this many levels with their stored bot input (0: no bot)
  int botSkip = 0;               // the bot skips its Nth level with a rewarded video (0: skips none)
  std::string botShots;          // the bot writes pictures of every level and result screen here ("" = none)
  std::string screenshot;        // write a PNG of the last frame here
  std::string apiUrl;            // replaces the API server's base address
  std::string apiCa;             // an extra trusted certificate (local HTTPS server)
  bool render = false;           // headless, but render offscreen with GL
  bool realtime = false;         // headless, but one frame per 1/fps seconds of wall time
  bool verbose = false;
  bool help = false;
};

// The engine's random seed for a run: --seed when given; otherwise 1 for
// headless runs (bots and scripts repeat exactly) and `clockSeed` (the wall
// clock) in the window, so every launch makes its own random choices.
uint64_t SeedFor(const Options& options, uint64_t clockSeed);

// Parses argv; on a wrong option returns nullopt with `error` set to a
// message for the user.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* UsageText();

}  // namespace drawgame
