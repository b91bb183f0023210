/*
 * Turns an upload and its events into JSON objects whose member order follows the assignments,
 * since ordered_json keeps insertion order. Assigning subMessages converts each event through the
 * TrackingEvent overload.
 */
#include "services/tracking/TrackingMessage.h"

namespace Lumetta::SDK {

namespace {

// A default-constructed JSON value is null, so an absent text still leaves its key in the object.
nlohmann::ordered_json OrNull(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json();
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const TrackingEvent& e) {
  json = nlohmann::ordered_json::object();
  json["eId"] = e.eId;
  json["eventName"] = e.eventName;
  json["value"] = OrNull(e.value);
  json["timeInMs"] = e.timeInMs;
  json["id"] = e.id;
  json["cfgId"] = e.cfgId;
  json["appVersion"] = e.appVersion;
  json["level"] = OrNull(e.level);
}

void to_json(nlohmann::ordered_json& json, const TrackingMessage& m) {
  json = nlohmann::ordered_json::object();
  json["bundleId"] = m.bundleId;
  json["country"] = m.country;
  json["device"] = m.device;
  json["platform"] = m.platform;
  json["lmUid"] = m.lmUid;
  json["osVersion"] = m.osVersion;
  json["lmSdkVersion"] = m.lmSdkVersion;
  json["subMessages"] = m.subMessages;
}

}  // namespace Lumetta::SDK
