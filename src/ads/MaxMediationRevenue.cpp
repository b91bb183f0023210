// Ad revenue of MaxMediation: the impression event, the impression record
// for the maker's server and the device's revenue total.
#include "ads/MaxMediation.h"
#include "engine/platform/device.h"
#include "services/identity/DeviceInfo.h"
#include "services/tracking/TrackingImpressionEvent.h"
#include "services/tracking/TrackingManager.h"
#include "services/util/TimeStamp.h"

// Turns one paid impression into a tracking event, a server record and an addition to the revenue
// total. The unit id selects the ad format and the request cycle that supplies the event's elapsed
// time and count. An id that matches no format sends no event and advances no cycle, yet its
// record and revenue still go through.
void MaxMediation::OnImpressionTrackedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo) {
  std::string adFormat;
  RequestCycle* cycle = nullptr;
  const char* eventName = nullptr;
  // Without this test an empty id would match a format whose first unit id is also empty.
  if (!adUnitId.empty()) {
    if (adUnitId == FirstUnit(_bannerAdUnits)) {
      adFormat = "banner", cycle = &ban, eventName = "impression_banner";
    } else if (adUnitId == FirstUnit(_interstitialAdUnits)) {
      adFormat = "interstitial", cycle = &inter, eventName = "impression_interstitial";
    } else if (adUnitId == FirstUnit(_rewardedVideoAdUnits)) {
      adFormat = "rewarded", cycle = &rv, eventName = "impression_rewarded_video";
    }
  }
  if (cycle) {
    // The count is sent before it is raised, so it equals the one in the same cycle's load event:
    // both carry 2, then the count becomes 3.
    Track(eventName, cycle->SecondsSinceStamp(Now()), std::to_string(cycle->count));
    ++cycle->count;  // the next load starts a new request cycle
  }

  Lumetta::SDK::DeviceInfo& device = Lumetta::SDK::DeviceInfo::Instance();
  Lumetta::SDK::TrackingImpressionEvent record;
  record.eId = adInfo.creativeIdentifier;
  record.adUnitId = adUnitId;
  record.adUnit = adFormat;
  record.currency = "USD";
  record.revenue = adInfo.revenue;
  record.adNetwork = adInfo.networkName;
  record.placement = adInfo.networkPlacement;
  record.adgroupPriority = -1;
  record.impressions = 1;
  record.timestamp = static_cast<double>(Lumetta::Utils::GetTimeStamp());
  record.advertisingId = device.AdvertisingID();
  record.userId = device.LMUID();
  record.mediation = "max";
  record.platform = "android";
  record.bundleId = engine::Device().packageId;
  Lumetta::SDK::TrackingManager::Instance()->SendImpressionData(record);

  AddMaxLTV(static_cast<float>(adInfo.revenue));
}
