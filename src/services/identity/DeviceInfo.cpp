/*
 * Gathers the device's details, settles its LMUID and registers it with the server. Init comes
 * before RequestingLMUID, whose body is built from the fields Init fills. Init takes the stored
 * LMUID or has GenerateLMUID make one, and a forced registration may later replace it with the
 * server's. Exceptions from the native bridge are logged and become empty text, so Init carries on
 * with what it has.
 */
#include "services/identity/DeviceInfo.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "appcore/OfflineData.h"
#include "engine/platform/device.h"
#include "services/build_settings/ApiRequest.h"
#include "services/identity/AuthenInfo.h"
#include "services/identity/DeviceIdentifier.h"
#include "services/identity/Uuid.h"
#include "services/native/LumettaSDK.h"
#include "services/util/Logger.h"

namespace Lumetta::SDK {

using Utilities::Logger;

namespace {

std::string Upper(std::string text) {
  // The unsigned char parameter matters: passing a negative char to toupper is undefined
  // behaviour.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool IsUuidText(const std::string& text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    // The hyphen places follow from the group lengths: 8, then 8+1+4 = 13, 18 and 23.
    const bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
    if (hyphenPlace ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

std::string AskAdvertisingId() {
  try {
    return LumettaSDK::GetAdvertisingIdentifier();
  } catch (const std::exception& e) {
    Logger::Error(e.what(), DeviceInfo::TAG);
    return "";
  }
}

}  // namespace

DeviceInfo::DeviceInfo() {
  // The logger calls this for the current id, so a later change of lmUID shows without registering
  // again. The lambda holds this, which is why the destructor must replace it.
  Logger::SetLmuidSource([this] { return lmUID; });
}

DeviceInfo::~DeviceInfo() { Logger::SetLmuidSource({}); }

std::string DeviceInfo::AskCountry(const char* errorTag) {
  try {
    return Upper(LumettaSDK::GetCountryCode());
  } catch (const std::exception& e) {
    Logger::Error(e.what(), errorTag);
    return "";
  }
}

void DeviceInfo::Init(const std::function<void()>& callback) {
  if (isInitialized) return;
  // Set before the work starts, so an Init call made from the callback returns at once instead of
  // running the set-up again.
  isInitialized = true;
  deviceModel = engine::Device().model;
  developerDeviceID = UniqueDeviceIdentifier();

  Logger::Important("Start Getting Country", TAG);
  country = AskCountry(TAG);
  Logger::Important("Getting Country: " + country, TAG);

  Logger::Important("Getting Advertising ID", TAG);
  advertisingID = AskAdvertisingId();
  Logger::Important("Got Advertising ID:" + advertisingID, TAG);

  Logger::Important("Get limitedAdTrackingInteger", TAG);
  // Derived only from whether an id was obtained: a bridge failure gives "" and therefore 1, and
  // GenerateLMUID then uses a random UUID.
  limitedAdTrackingInteger = advertisingID.empty() ? 1 : 0;
  Logger::Important("Getting limitedAdTrackingInteger:" + std::to_string(limitedAdTrackingInteger), TAG);

  osVersion = engine::Device().operatingSystem;
  platform = PLATFORM;

  const std::string stored = OfflineData::GetString(OfflineKeys::LMUID, "");
  if (stored.empty()) {
    GenerateLMUID(advertisingID);
  } else {
    lmUID = stored;
    // Restores the mark GenerateLMUID stored in an earlier run, so ShouldReAuthen still answers
    // true after a restart.
    shouldAuthen = OfflineData::GetBool(OfflineKeys::NEED_AUTHEN, false);
  }
  Logger::Important("Init Device Done", TAG);
  if (callback) callback();
}

void DeviceInfo::GenerateLMUID(const std::string& fromID) {
  if (!lmUID.empty()) return;
  lmUID = fromID.empty() ? NewRandomUuid() : GenerateUID(fromID);
  OfflineData::SetString(OfflineKeys::LMUID, lmUID);
  OfflineData::SetBool(OfflineKeys::NEED_AUTHEN, true);
  shouldAuthen = true;
  shouldTrackFirstOpen = true;
}

std::string DeviceInfo::GenerateUID(const std::string& uid) { return NameBasedUuid(uid); }

const std::string& DeviceInfo::Country() {
  // An empty result is not remembered as final: each call asks the bridge again until it gives a
  // country.
  if (country.empty()) country = AskCountry("[DeviceInfo-country]");
  return country;
}

engine::Task DeviceInfo::RequestingLMUID(GameInfo gameInfo, bool force) {
  if (isRequestingLMUID && !force) co_return;
  isRequestingLMUID = true;
  if (limitedAdTrackingInteger != 0) advertisingID = "";
  // The arguments are all strings, so a swapped pair would still compile. The model goes before
  // the country here, although the record declares country first.
  const AuthenInfo body(advertisingID, developerDeviceID, engine::Device().packageId, platform, deviceModel, country,
                        osVersion, lmUID, "");
  const engine::HttpResponse response =
      co_await PostToApi(gameInfo, AUTHEN_V2, Utils::GetBodyRawFromSerializeClass(body));
  HandleAuthenAnswer(response, force);
  isRequestingLMUID = false;
}

void DeviceInfo::HandleAuthenAnswer(const engine::HttpResponse& response, bool force) {
  if (!response.IsSuccess()) {
    Logger::Error(std::to_string(response.status) + " - Authen Error with message: " + RequestErrorText(response));
    return;
  }
  if (response.status != 200) return;
  Logger::Error(std::to_string(response.status) + "Authen response - Message: " + response.text());
  // An unforced registration keeps the local LMUID and ignores the id in the answer.
  if (!force) return;
  if (auto id = ParseAuthenResponse(response.text())) {
    lmUID = *id;
    OfflineData::SetString(OfflineKeys::LMUID, lmUID);
  } else {
    Logger::Error("the registration answer carries no usable lmUid");
  }
}

std::optional<std::string> DeviceInfo::ParseAuthenResponse(const std::string& response) {
  std::string text = response;
  // With the marks removed, {"a":{"b":{"c":{"d":{"lmUid":"<id>"}}}}} becomes a:b:c:d:lmUid:<id>,
  // whose pieces 4 and 5 are the name and the id. Commas and spaces stay in the text, so anything
  // but a brace or quote next to the id makes piece 5 longer than 36 characters and the answer is
  // refused.
  std::erase_if(text, [](char c) { return c == '{' || c == '}' || c == '"'; });
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1)
    pieces.push_back(text.substr(start, colon - start));
  // The text after the last colon has no colon to end it, so the loop leaves it out; in a fitting
  // answer it is the id.
  pieces.push_back(text.substr(start));
  if (pieces.size() < 6 || Lower(pieces[4]) != "lmuid" || !IsUuidText(pieces[5])) return std::nullopt;
  return Lower(pieces[5]);
}

}  // namespace Lumetta::SDK
