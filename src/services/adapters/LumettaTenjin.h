#pragma once
// The install-attribution adapter: connects the attribution SDK once the
// device is online and subscribes it to the ad revenue feed (once per run);
// reconnects on every resume after Init. A first Init while offline never
// subscribes the feed in that run. A persistent singleton made on first
// use. Main thread only.
#include <string>

#include "appcore/Singleton.h"

class LumettaTenjin : public Lumetta::Utilities::SingletonPersistentAutoCreate<LumettaTenjin> {
 public:
  // The attribution SDK's API key: 32 upper-case letters and digits.
  std::string tenjinAPIKey = "DRAWGAMEDESKTOPATTRIBUTIONKEY001";

  // Connects once (boot, and when the connection comes back).
  void Init();
  void OnApplicationPause(bool paused) override;

  bool HasInitialized() const { return hasInitialized; }
  bool IsSubscribed() const { return isSubscribed; }

 private:
  void Connect();
  bool hasInitialized = false;
  bool isSubscribed = false;
};
