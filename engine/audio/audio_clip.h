#pragma once
// A sound file of the package (WAV or OGG) with its length. The sample data
// is read by the back end that plays it; the length is known without an
// audio device, so a silent run still knows when a sound ends.
#include <memory>
#include <string>

namespace engine {

struct AudioClip {
  std::string name;   // the package path it was loaded from
  std::string file;   // the file on disk
  double length = 0;  // seconds
};

// Reads the clip's length from a WAV or OGG file; nullptr when the file is
// missing or not a sound of those kinds.
std::shared_ptr<AudioClip> LoadAudioClip(const std::string& file);

}  // namespace engine
