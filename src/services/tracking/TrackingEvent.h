#pragma once
// One queued analytics event, and the saved queue "tracking.bin": a
// System.Collections.Generic.List of TrackingEvent records, front of the
// queue first. Fields are stored (and sent as JSON) in declaration order.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/serial/mapping.h"
#include "services/config_data/RecordLibrary.h"

namespace Lumetta::SDK {

struct TrackingEvent {
  std::string eId;  // random lower-case 8-4-4-4-12 UUID made with the event
  std::string eventName;
  std::optional<std::string> value;  // absent when the event has no value
  int64_t timeInMs = 0;              // creation time, Unix milliseconds (UTC)
  std::string id;                    // session id at creation
  std::string cfgId;                 // configuration id at creation
  std::string appVersion;            // buildVersion + "-" + buildNumber
  std::optional<std::string> level;  // absent when the event names no level

  bool operator==(const TrackingEvent&) const = default;
};

// The MS-NRBF stream of the queue `events` (front first).
std::vector<uint8_t> EncodeTrackingEvents(const std::vector<TrackingEvent>& events);
// The queue stored in `bytes`, in stored order; throws engine::nrbf::Error
// when the stream is damaged or is not a list of TrackingEvent records.
std::vector<TrackingEvent> DecodeTrackingEvents(std::span<const uint8_t> bytes);

}  // namespace Lumetta::SDK

template <>
struct engine::nrbf::RecordSchema<Lumetta::SDK::TrackingEvent> {
  using T = Lumetta::SDK::TrackingEvent;
  static constexpr std::string_view className = "Lumetta.SDK.TrackingEvent";
  static constexpr std::string_view library = Lumetta::SDK::RECORD_LIBRARY;
  static constexpr auto fields = std::tuple{
      Field{"eId", &T::eId},
      Field{"eventName", &T::eventName},
      Field{"value", &T::value},
      Field{"timeInMs", &T::timeInMs},
      Field{"id", &T::id},
      Field{"cfgId", &T::cfgId},
      Field{"appVersion", &T::appVersion},
      Field{"level", &T::level},
  };
};
