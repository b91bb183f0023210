#pragma once
// One upload of queued events: the device's facts and a batch of events.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "services/tracking/TrackingEvent.h"

namespace Lumetta::SDK {

struct TrackingMessage {
  std::string bundleId;                    // the application identifier
  std::string country;                     // DeviceInfo::Country
  std::string device;                      // DeviceInfo::DeviceModel
  std::string platform;                    // DeviceInfo::Platform
  std::string lmUid;                       // DeviceInfo::LMUID
  std::string osVersion;                   // DeviceInfo::OsVersion
  std::string lmSdkVersion;                // the native library's version, "0.7.9_sub"
  std::vector<TrackingEvent> subMessages;  // the batch, in queue order
};

// JSON objects with the members in declaration order; an absent value or
// level is written as null.
void to_json(nlohmann::ordered_json& json, const TrackingEvent& event);
void to_json(nlohmann::ordered_json& json, const TrackingMessage& message);

}  // namespace Lumetta::SDK
