// gesturedancebot: writes content/Bots/NAME.json for GestureDance levels
// from their scene files in content/Scenes.
//
//   gesturedancebot CONTENT_DIR GestureDance_1 GestureDance_2 ...
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "BotScript.h"

// Levels are handled one at a time in argument order, so when one throws, the files of those
// before it stay and the later ones are not reached. Exits with 2 for bad usage and 1 for a
// failure.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: gesturedancebot CONTENT_DIR LEVEL...\n");
    return 2;
  }
  const std::filesystem::path content = argv[1];
  try {
    // Opening an output stream creates no folders, so this one must exist before the first write.
    std::filesystem::create_directories(content / "Bots");
    for (int i = 2; i < argc; ++i) {
      const std::string level = argv[i];
      const auto rows =
          gesturedancebot::DrawRows(gesturedancebot::ReadLevelRows(content / "Scenes" / (level + ".json")));
      const std::filesystem::path out = content / "Bots" / (level + ".json");
      std::ofstream(out) << gesturedancebot::BotText(gesturedancebot::BotEvents(rows));
      std::printf("%s: %zu rows\n", out.c_str(), rows.size());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gesturedancebot: %s\n", e.what());
    return 1;
  }
  return 0;
}
