/*
 * Keeps one attribution instance per API key, plus the impression hook and the key-check flag, in
 * a single process-wide state built on first use. GetInstance finds or makes an instance, and
 * Connect tests its key and counts a session. Subscribing passes the hook a handler that appends
 * to that instance's list, so the hook has to be set first. Reset destroys the instances, which
 * ends every reference handed out before.
 */
#include "engine/sdk/install_attribution.h"

#include <map>
#include <memory>

#include "engine/core/log.h"
#include "engine/sdk/sdk_settings.h"

namespace engine {

namespace {

struct AttributionState {
  bool checkApiKey = true;
  ImpressionListener listener;
  std::map<std::string, std::unique_ptr<AttributionInstance>> instances;
};

AttributionState& Sdk() {
  static AttributionState state = [] {
    AttributionState s;
    SdkSettingsFile("install_attribution").Read("checkApiKey", s.checkApiKey);
    return s;
  }();
  return state;
}

}  // namespace

void AttributionInstance::Connect() {
  // The key is tested here, not in GetInstance, so a malformed key still gets an instance but its
  // session count stays 0 while checking is on.
  if (InstallAttribution::checkApiKey() && !InstallAttribution::IsValidApiKey(apiKey_)) {
    LogError("[AttributionSDK] connect refused: the API key is not 32 upper-case letters and digits");
    return;
  }
  ++connects_;
  LogInfo("[AttributionSDK] connected, session " + std::to_string(connects_));
}

void AttributionInstance::SubscribeAppLovinImpressions() {
  if (!Sdk().listener) {
    LogWarning("[AttributionSDK] no impression integration to subscribe to");
    return;
  }
  Sdk().listener([this](const std::string& record) { impressions_.push_back(record); });
}

AttributionInstance& InstallAttribution::GetInstance(const std::string& apiKey) {
  // operator[] adds an empty slot for a new key, so a null pointer marks first use.
  auto& slot = Sdk().instances[apiKey];
  if (!slot) {
    slot = std::make_unique<AttributionInstance>();
    slot->apiKey_ = apiKey;
  }
  return *slot;
}

void InstallAttribution::SetImpressionListener(ImpressionListener listener) { Sdk().listener = std::move(listener); }

bool InstallAttribution::IsValidApiKey(const std::string& apiKey) {
  if (apiKey.size() != 32) return false;
  for (char c : apiKey)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

void InstallAttribution::Reset(bool checkApiKey) {
  Sdk().instances.clear();
  Sdk().listener = nullptr;
  Sdk().checkApiKey = checkApiKey;
}

bool InstallAttribution::checkApiKey() { return Sdk().checkApiKey; }

}  // namespace engine
