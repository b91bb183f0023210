#pragma once
// The player's sound choices, stored as JSON under the settings key
// "AUDIO_SETTING" with exactly these six members in this order:
//   {"sfxVolume":1.0,"musicVolume":1.0,"ambVolume":1.0,
//    "musicEnabled":true,"sfxEnabled":true,"ambEnabled":true}
#include <optional>
#include <string>

struct AudioSetting {
  float sfxVolume = 1;    // 0..1
  float musicVolume = 1;  // 0..1
  float ambVolume = 1;    // 0..1
  bool musicEnabled = true;
  bool sfxEnabled = true;
  bool ambEnabled = true;

  bool operator==(const AudioSetting&) const = default;
};

// The compact JSON text. Volumes are written as the shortest decimal that
// reads back as the same float (0.3f as 0.3, 1 as 1.0).
std::string ToJson(const AudioSetting& setting);
// The record of a JSON object; members it lacks keep their defaults and
// unknown members are ignored. Nothing when the text is not a JSON object or
// a member has the wrong kind.
std::optional<AudioSetting> AudioSettingFromJson(const std::string& json);
