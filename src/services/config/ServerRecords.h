#pragma once
// Bodies of the configuration and new-build requests and their answer.
#include <cstdint>
#include <string>

#include "services/util/JsonHelper.h"

namespace Lumetta::SDK {

// Body of the configuration request (`remoteConfigAPI`).
struct RemoteConfigRequestInfo {
  std::string bundleId;     // the application identifier
  std::string lmUid;        // the LMUID
  std::string platform;     // the platform of DeviceInfo
  int32_t buildNumber = 0;  // GameInfo::buildNumber as a number
};
LUMETTA_JSON_RECORD(RemoteConfigRequestInfo, bundleId, lmUid, platform, buildNumber)

// Body of the new-build check ("rc/build").
struct VersionData {
  std::string bundleId;
  std::string platform;
};
LUMETTA_JSON_RECORD(VersionData, bundleId, platform)

// The server's answer to both: the configuration file's URL, or the newest
// build number on the store.
struct ResponseData {
  std::string message;
};
LUMETTA_JSON_RECORD(ResponseData, message)

}  // namespace Lumetta::SDK
