#pragma once
// The ad pacing and retry settings, the `adsFrequencyDef` member of the game
// configuration. Field names are also the JSON keys. All values are seconds
// except NumOfRetry; the initialisers are the defaults of a fresh record.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "engine/serial/mapping.h"
#include "services/config_data/RecordLibrary.h"

namespace Lumetta::SDK {

struct AdsFrequencyDef {
  int32_t DelayLoadBanner = 5;  // banner hidden this long after its set-up
  int32_t DelayLoadRV = 5;      // delay of the second rewarded request at set-up
  int32_t DelayLoadInt = 30;    // carried, not read by the pacing rules
  int32_t Interstitial = 90;    // minimum time between two interstitials
  int32_t RetryTime = 10;       // wait before a quick retry of a failed load
  int32_t WaitingTime = 10;     // wait once the quick retries are used up
  int32_t NumOfRetry = 3;       // number of quick retries

  bool operator==(const AdsFrequencyDef&) const = default;
};

}  // namespace Lumetta::SDK

template <>
struct engine::nrbf::RecordSchema<Lumetta::SDK::AdsFrequencyDef> {
  using T = Lumetta::SDK::AdsFrequencyDef;
  static constexpr std::string_view className = "Lumetta.SDK.AdsFrequencyDef";
  static constexpr std::string_view library = Lumetta::SDK::RECORD_LIBRARY;
  static constexpr auto fields = std::tuple{
      Field{"DelayLoadBanner", &T::DelayLoadBanner},
      Field{"DelayLoadRV", &T::DelayLoadRV},
      Field{"DelayLoadInt", &T::DelayLoadInt},
      Field{"Interstitial", &T::Interstitial},
      Field{"RetryTime", &T::RetryTime},
      Field{"WaitingTime", &T::WaitingTime},
      Field{"NumOfRetry", &T::NumOfRetry},
  };
};
