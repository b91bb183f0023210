#pragma once
// The audio mixer: a tree of groups (Master with Music, SFX and Ambience
// under it), each with a level in decibels set through an exposed parameter
// ("MasterVolume", "MusicVolume", "SFXVolume", "AmbienceVolume"). A sound's
// loudness is its own volume times the gain of its group and every parent.
#include <string>
#include <vector>

namespace engine {

class AudioMixer {
 public:
  struct Group {
    std::string name;
    int parent = -1;        // index of the parent group, -1 for the root
    std::string parameter;  // exposed parameter name ("" = none)
    float decibels = 0;
  };

  // Master, and Music, SFX and Ambience under it.
  static AudioMixer Default();

  // Sets an exposed parameter (decibels); false when no group exposes it.
  bool SetFloat(const std::string& parameter, float decibels);
  // Reads an exposed parameter; false when no group exposes it.
  bool GetFloat(const std::string& parameter, float& decibels) const;

  int FindGroup(const std::string& name) const;
  // Linear gain of a group including its parents (0 for -80 dB or lower).
  float GroupGain(int group) const;
  // Changes with every SetFloat; players re-read gains when it moves.
  unsigned version() const { return version_; }

  static float DecibelsToGain(float decibels);

 private:
  std::vector<Group> groups_;
  unsigned version_ = 0;
};

}  // namespace engine
