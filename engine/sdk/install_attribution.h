#pragma once
// Stand-in of the install-attribution SDK: an instance per API key that
// connects (records a session) and, when asked, subscribes to the ad
// revenue of the mediation SDK through the game's integration hook. It
// keeps what it received so tests and the console can read it back.
// Settings: "Config/sdk/install_attribution.json" ("checkApiKey": refuse
// keys that are not 32 upper-case letters and digits). Main thread only.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class SdkSettingsFile;

// The game's side of the impression feed: given the SDK's handler (which
// takes one ad revenue record as JSON text), it registers for the revenue
// callbacks and forwards each record.
using ImpressionListener = std::function<void(std::function<void(const std::string&)> handler)>;

class AttributionInstance {
 public:
  const std::string& apiKey() const { return apiKey_; }
  // Starts a session (one per call); refused for a bad key when checked.
  void Connect();
  // Asks the integration hook to feed ad revenue records to this instance.
  void SubscribeAppLovinImpressions();

  int connectCount() const { return connects_; }
  const std::vector<std::string>& impressions() const { return impressions_; }

 private:
  friend class InstallAttribution;
  std::string apiKey_;
  int connects_ = 0;
  std::vector<std::string> impressions_;
};

class InstallAttribution {
 public:
  // The instance for `apiKey` (made on first use; one per key).
  static AttributionInstance& GetInstance(const std::string& apiKey);
  // The hook SubscribeAppLovinImpressions calls (set by the game).
  static void SetImpressionListener(ImpressionListener listener);
  // Whether a key has the form the service hands out.
  static bool IsValidApiKey(const std::string& apiKey);
  // Forgets every instance and the hook (tests).
  static void Reset(bool checkApiKey = true);
  static bool checkApiKey();
};

}  // namespace engine
