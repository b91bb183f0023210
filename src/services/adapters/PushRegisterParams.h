#pragma once
// The body of "player/push/registration": members in this order.
#include <string>

#include "services/util/JsonHelper.h"

namespace Lumetta::SDK {

struct PushRegisterParams {
  std::string token;
  std::string platform = "FCM";
  std::string lmUid;
  std::string bundleId;
  std::string country;
};

LUMETTA_JSON_RECORD(PushRegisterParams, token, platform, lmUid, bundleId, country)

}  // namespace Lumetta::SDK
