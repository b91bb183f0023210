/*
 * Turns the mediation SDK's revenue callbacks into JSON strings for one listener.
 * ListenForImpressions hooks the three ad formats, and each paid impression then passes through
 * ToJson to the callback. A file-wide flag guards against hooking twice, which would report every
 * impression twice.
 */
#include "services/adapters/TenjinMopubIntegration.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/sdk/ad_mediation.h"

namespace {

bool subscribed = false;

std::string ToJson(const engine::AdInfo& info) {
  return nlohmann::json{{"adUnitIdentifier", info.adUnitIdentifier},
                        {"format", info.format},
                        {"networkName", info.networkName},
                        {"networkPlacement", info.networkPlacement},
                        {"creativeIdentifier", info.creativeIdentifier},
                        {"placement", info.placement},
                        {"revenue", info.revenue},
                        {"revenuePrecision", info.revenuePrecision}}
      .dump();
}

}  // namespace

void TenjinMopubIntegration::ListenForImpressions(const std::function<void(const std::string&)>& callback) {
  if (subscribed) {
    engine::LogInfo("Ignoring duplicate max subscription");
    return;
  }
  engine::AdMediation& sdk = engine::AdMediation::Get();
  // Each handler keeps its own copy of the callback, so the caller's function object need not
  // outlive this call. The first argument of the event is ignored; the record carries its own
  // adUnitIdentifier.
  for (engine::AdCallbacks* format : {&sdk.Banner, &sdk.Interstitial, &sdk.Rewarded})
    format->OnAdRevenuePaid.Add([callback](const std::string&, const engine::AdInfo& info) { callback(ToJson(info)); });
  subscribed = true;
}

bool TenjinMopubIntegration::IsSubscribed() { return subscribed; }

void TenjinMopubIntegration::ResetForTests() { subscribed = false; }
