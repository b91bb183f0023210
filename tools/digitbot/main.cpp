// digitbot: writes content/Bots/NAME.json for the digit levels (MCGesture,
// LineKnight) from their scene files in content/Scenes.
//
//   digitbot [--seed N] CONTENT_DIR MCGesture_1 LineKnight_1 ...
//
// N is the engine seed of the runs that replay the strokes (1, the
// default of headless runs).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "DigitStroke.h"
#include "LineKnightBot.h"
#include "MCGestureBot.h"

int main(int argc, char** argv) {
  int first = 1;
  uint64_t seed = 1;
  if (argc > 2 && std::string(argv[1]) == "--seed") {
    seed = std::stoull(argv[2]);
    first = 3;
  }
  if (argc < first + 2) {
    std::fprintf(stderr, "usage: digitbot [--seed N] CONTENT_DIR LEVEL...\n");
    return 2;
  }
  const std::filesystem::path content = argv[first];
  try {
    for (int i = first + 1; i < argc; ++i) {
      const std::string level = argv[i];
      const auto scene = digitbot::SceneFile::Read((content / "Scenes" / (level + ".json")).string());
      const nlohmann::json events = level.rfind("LineKnight", 0) == 0 ? digitbot::LineKnightEvents(scene, seed)
                                                                      : digitbot::MCGestureEvents(scene);
      const std::filesystem::path out = content / "Bots" / (level + ".json");
      std::ofstream(out) << digitbot::BotText(events);
      std::printf("%s: %zu strokes\n", out.c_str(), events.size());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "digitbot: %s\n", e.what());
    return 1;
  }
  return 0;
}
