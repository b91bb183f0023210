#include "sound/AudioSetting.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace {

// The double nearest to the float's shortest decimal form, so that the JSON
// writer (which prints doubles) shows 0.3 rather than 0.30000001192092896.
double ShortestDecimal(float value) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  double nearest = value;
  std::from_chars(text, end, nearest);
  return nearest;
}

// Reads member `name` into `out` when present; false when it has the wrong
// kind (a volume must be a number, a flag true or false).
bool ReadMember(const nlohmann::ordered_json& json, const char* name, float& out) {
  const auto it = json.find(name);
  if (it == json.end()) return true;
  if (!it->is_number()) return false;
  out = it->get<float>();
  return true;
}

bool ReadMember(const nlohmann::ordered_json& json, const char* name, bool& out) {
  const auto it = json.find(name);
  if (it == json.end()) return true;
  if (!it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

}  // namespace

std::string ToJson(const AudioSetting& setting) {
  nlohmann::ordered_json json;
  json["sfxVolume"] = ShortestDecimal(setting.sfxVolume);
  json["musicVolume"] = ShortestDecimal(setting.musicVolume);
  json["ambVolume"] = ShortestDecimal(setting.ambVolume);
  json["musicEnabled"] = setting.musicEnabled;
  json["sfxEnabled"] = setting.sfxEnabled;
  json["ambEnabled"] = setting.ambEnabled;
  return json.dump();
}

std::optional<AudioSetting> AudioSettingFromJson(const std::string& text) {
  const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  AudioSetting setting;
  const bool read =
      ReadMember(json, "sfxVolume", setting.sfxVolume) && ReadMember(json, "musicVolume", setting.musicVolume) &&
      ReadMember(json, "ambVolume", setting.ambVolume) && ReadMember(json, "musicEnabled", setting.musicEnabled) &&
      ReadMember(json, "sfxEnabled", setting.sfxEnabled) && ReadMember(json, "ambEnabled", setting.ambEnabled);
  if (!read) return std::nullopt;
  return setting;
}
