#pragma once
// The remote game configuration record: the JSON schema of the configuration
// file, and the MS-NRBF record of "save.bin" and of the shipped default
// "Config/data.bin". Members are stored in declaration order; the
// initialisers are the defaults that members missing from a file take.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/serial/mapping.h"
#include "services/config_data/AdsFrequencyDef.h"
#include "services/config_data/RecordLibrary.h"

namespace Lumetta::SDK {

struct GameConfig {
  std::string cfgId = "localConfig";      // id stamped on later tracking events
  int32_t pushNotificationMinLevel = 15;  // level from which push registration is done
  std::string debugCode;                  // code that unlocks debug mode in the settings screen
  int32_t reviewLevel = 5;                // level from which the rating prompt may appear
  bool showCrossPromote = false;          // cross-promotion button on or off
  // Level scene names in play order. A null list in a file reads as empty;
  // an empty list is written as an empty list.
  std::vector<std::string> levelsData;
  std::optional<AdsFrequencyDef> adsFrequencyDef;  // none: keep the current pacing
  std::string discordLink;                         // replaces the community link when not empty
  bool checkiOS145 = false;                        // stored only; nothing acts on it
  int32_t attMinLevel = 5;                         // stored only; nothing acts on it
  float audioAdsTimer = 30.0f;                     // seconds between audio ads, when greater than 0

  bool operator==(const GameConfig&) const = default;
};

// The MS-NRBF stream of `config`.
std::vector<uint8_t> EncodeGameConfig(const GameConfig& config);
// The configuration stored in `bytes`; throws engine::nrbf::Error when the
// stream is damaged or holds another record.
GameConfig DecodeGameConfig(std::span<const uint8_t> bytes);

}  // namespace Lumetta::SDK

template <>
struct engine::nrbf::RecordSchema<Lumetta::SDK::GameConfig> {
  using T = Lumetta::SDK::GameConfig;
  static constexpr std::string_view className = "Lumetta.SDK.GameConfig";
  static constexpr std::string_view library = Lumetta::SDK::RECORD_LIBRARY;
  static constexpr auto fields = std::tuple{
      Field{"cfgId", &T::cfgId},
      Field{"pushNotificationMinLevel", &T::pushNotificationMinLevel},
      Field{"debugCode", &T::debugCode},
      Field{"reviewLevel", &T::reviewLevel},
      Field{"showCrossPromote", &T::showCrossPromote},
      Field{"levelsData", &T::levelsData},
      Field{"adsFrequencyDef", &T::adsFrequencyDef},
      Field{"discordLink", &T::discordLink},
      Field{"checkiOS145", &T::checkiOS145},
      Field{"attMinLevel", &T::attMinLevel},
      Field{"audioAdsTimer", &T::audioAdsTimer},
  };
};
