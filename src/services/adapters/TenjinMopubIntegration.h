#pragma once
// Feeds the install-attribution SDK the ad revenue records: every
// revenue-paid callback of the mediation SDK's banner, interstitial and
// rewarded ads, as the ad-info record in JSON. One subscription per run.
#include <functional>
#include <string>

class TenjinMopubIntegration {
 public:
  // Registers for the revenue callbacks and forwards each record to
  // `callback`; a second call only logs "Ignoring duplicate max subscription".
  static void ListenForImpressions(const std::function<void(const std::string&)>& callback);
  static bool IsSubscribed();
  // Forgets the subscription flag (tests; the SDK handlers go with its Reset).
  static void ResetForTests();
};
