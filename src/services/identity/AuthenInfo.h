#pragma once
// The body of the device registration request "player/auth/v2".
#include <string>

#include "services/util/JsonHelper.h"

namespace Lumetta::SDK {

struct AuthenInfo {
  std::string advertisingId;
  std::string developerDeviceId;
  std::string bundleId;
  std::string platform;
  std::string country;
  std::string device;
  std::string osVersion;
  std::string lmUid;
  std::string facebookId;

  AuthenInfo() = default;
  // Arguments in the order the device identity gathers them; each goes to
  // the member of its name (`device` to `device`).
  AuthenInfo(std::string advertisingID, std::string developerDeviceID, std::string bundleId, std::string platform,
             std::string device, std::string country, std::string osVersion, std::string lmUid, std::string facebookId)
      : advertisingId(std::move(advertisingID)),
        developerDeviceId(std::move(developerDeviceID)),
        bundleId(std::move(bundleId)),
        platform(std::move(platform)),
        country(std::move(country)),
        device(std::move(device)),
        osVersion(std::move(osVersion)),
        lmUid(std::move(lmUid)),
        facebookId(std::move(facebookId)) {}
};

LUMETTA_JSON_RECORD(AuthenInfo, advertisingId, developerDeviceId, bundleId, platform, country, device, osVersion, lmUid,
                    facebookId)

}  // namespace Lumetta::SDK
