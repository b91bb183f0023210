#pragma once
// The cross-promotion request and the campaigns the server answers with.
#include <string>

#include "services/util/JsonHelper.h"

namespace Lumetta::SDK {

// Body of "player/promo/fetch/v2".
struct CrossPromoRequest {
  std::string lmUid;     // the LMUID
  std::string platform;  // the platform of DeviceInfo
  std::string bundleId;  // the application identifier
};
LUMETTA_JSON_RECORD(CrossPromoRequest, lmUid, platform, bundleId)

// One campaign (the server answers with a JSON array of them). Missing
// members read as "".
struct CrossPromoResponse {
  std::string imageLink;       // the picture: a sheet of square animation frames
  std::string clickedLink;     // tracking URL fetched on a tap
  std::string name;            // game name shown under the picture
  std::string impressionLink;  // tracking URL fetched when shown
  std::string campaignId;      // value of the tracking events and the store referrer
  std::string bundleId;        // store id of the promoted game; also the installed-app test
  std::string appId;           // store app id (not used on Android)
  std::string resolution;      // cell size "WxH"; only W is read
};
LUMETTA_JSON_RECORD(CrossPromoResponse, imageLink, clickedLink, name, impressionLink, campaignId, bundleId, appId,
                    resolution)

}  // namespace Lumetta::SDK
