/*
 * Holds the revenue data of one ad impression as a plain record and gives it JSON conversion.
 * TrackingManager turns the record into request bytes before its posting task starts, so later
 * changes to the record do not reach that post.
 */
#pragma once
// One ad revenue impression, posted on its own to "tracking/impression".
// Filled by the ad mediation wrapper.
#include <cstdint>
#include <string>

#include "services/util/JsonHelper.h"

namespace Lumetta::SDK {

struct TrackingImpressionEvent {
  std::string adUnitId;
  std::string adUnitName;
  std::string adUnit;
  std::string currency;
  double revenue = 0;
  std::string adNetwork;
  std::string placement;
  int32_t adgroupPriority = 0;
  std::string country;
  std::string precision;
  int32_t impressions = 0;
  std::string date;
  double timestamp = 0;
  std::string advertisingId;
  std::string advertisingIdType;
  std::string userId;
  std::string mediation;
  std::string platform;
  std::string bundleId;
  std::string eId;
};

// The macro works from this list of names, so a member added to the struct has to be added here
// too.
LUMETTA_JSON_RECORD(TrackingImpressionEvent, adUnitId, adUnitName, adUnit, currency, revenue, adNetwork, placement,
                    adgroupPriority, country, precision, impressions, date, timestamp, advertisingId, advertisingIdType,
                    userId, mediation, platform, bundleId, eId)

}  // namespace Lumetta::SDK
