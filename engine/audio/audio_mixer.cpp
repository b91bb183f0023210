/*
 * Holds the group levels and turns them into linear gains. SetFloat stores decibels and moves the
 * version; GroupGain converts them on demand while walking up the parents, so no computed gain is
 * kept that could go stale.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace engine {

AudioMixer AudioMixer::Default() {
  AudioMixer m;
  // Parents are indices into this list, so Master must stay first for the 0 in the other rows to
  // mean it.
  m.groups_ = {{"Master", -1, "MasterVolume", 0},
               {"Music", 0, "MusicVolume", 0},
               {"SFX", 0, "SFXVolume", 0},
               {"Ambience", 0, "AmbienceVolume", 0}};
  return m;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  for (Group& g : groups_)
    if (g.parameter == parameter) {
      g.decibels = decibels;
      // Moves even when the level is unchanged.
      ++version_;
      return true;
    }
  return false;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
  for (const Group& g : groups_)
    if (g.parameter == parameter) {
      decibels = g.decibels;
      return true;
    }
  return false;
}

int AudioMixer::FindGroup(const std::string& name) const {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return static_cast<int>(i);
  return -1;
}

float AudioMixer::DecibelsToGain(float decibels) {
  // -80 dB is the mixer's silence.
  return decibels <= -80 ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::GroupGain(int group) const {
  float gain = 1;
  // An index of -1, as FindGroup gives for an unknown name, skips the loop and yields gain 1. With
  // SFX and Master both at -20 dB the result is 0.1 * 0.1 = 0.01.
  for (int g = group; g >= 0 && g < static_cast<int>(groups_.size()); g = groups_[g].parent)
    gain *= DecibelsToGain(groups_[g].decibels);
  return gain;
}

}  // namespace engine
