/*
 * Loads the build settings from JSON and works out which API address applies. Load parses the file
 * through a name-to-member table, then writes over the address if an override is in force. The
 * explicit override lives in a function-local static that ApplyOverrides sets and ClearOverrides
 * empties; the environment is consulted at each load only when that static is empty. Addresses
 * from either source pass through NormalizeBaseUrl.
 */
#include "services/build_settings/GameInfo.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/net/http_client.h"
#include "services/util/Base64.h"
#include "services/util/Logger.h"

namespace Lumetta::SDK {

namespace {

constexpr const char* TAG = "[GameInfo]";

// Maps each JSON name to its field; a new setting must be added here too, or Load leaves it at its
// default.
constexpr std::pair<const char*, std::string GameInfo::*> kFields[] = {
    {"apiURL", &GameInfo::apiURL},
    {"remoteConfigAPI", &GameInfo::remoteConfigAPI},
    {"trackingEventAPI", &GameInfo::trackingEventAPI},
    {"AppLovinKey", &GameInfo::AppLovinKey},
    {"lumettaToken", &GameInfo::lumettaToken},
    {"buildNumber", &GameInfo::buildNumber},
    {"buildVersion", &GameInfo::buildVersion},
};

// The explicit base-address override of ApplyOverrides, already normalised.
std::optional<std::string>& ApiUrlOverride() {
  static std::optional<std::string> url;
  return url;
}

// The override in force: the explicit one, else a valid environment value.
std::optional<std::string> CurrentApiUrlOverride() {
  if (ApiUrlOverride()) return ApiUrlOverride();
  const char* env = std::getenv(GameInfo::API_URL_ENVIRONMENT);
  // A variable set to an empty string counts as not set and logs nothing.
  if (!env || !*env) return std::nullopt;
  auto url = GameInfo::NormalizeBaseUrl(env);
  if (!url)
    Utilities::Logger::Error(std::string(GameInfo::API_URL_ENVIRONMENT) + " is not an http(s) address; ignored", TAG);
  return url;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char expected, char c) { return std::tolower(static_cast<unsigned char>(c)) == expected; });
}

std::optional<GameInfo> ParseSettings(const std::string& text, const std::string& source) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  // Parsing runs with exceptions off; malformed text yields a discarded value, which is not an
  // object and so fails here as well.
  if (!json.is_object()) {
    Utilities::Logger::Error(source + ": expected a JSON object of build settings", TAG);
    return std::nullopt;
  }
  GameInfo info;
  for (const auto& [name, member] : kFields) {
    const auto value = json.find(name);
    if (value == json.end()) continue;
    // One member of the wrong type rejects the whole file, while names outside the table are never
    // looked at.
    if (!value->is_string()) {
      Utilities::Logger::Error(source + ": member \"" + name + "\" must be a string", TAG);
      return std::nullopt;
    }
    info.*member = value->get<std::string>();
  }
  return info;
}

}  // namespace

std::string GameInfo::ApiBaseUrl() const {
  try {
    return Utils::DecodeBase64(apiURL);
  } catch (const std::exception& e) {
    Utilities::Logger::Error(std::string("apiURL is not base64: ") + e.what(), TAG);
    return "";
  }
}

void GameInfo::SetApiBaseUrl(const std::string& baseUrl) { apiURL = Utils::EncodeBase64(baseUrl); }

std::optional<GameInfo> GameInfo::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Catches a file that failed to open. An empty file gets past this test and is rejected by
  // ParseSettings instead.
  if (!in) {
    Utilities::Logger::Error(file.string() + ": the build settings cannot be read", TAG);
    return std::nullopt;
  }
  auto info = ParseSettings(text.str(), file.string());
  if (info) {
    // The setter encodes the address again, because ApiBaseUrl expects base64.
    if (auto url = CurrentApiUrlOverride()) info->SetApiBaseUrl(*url);
  }
  return info;
}

bool GameInfo::ApplyOverrides(const std::string& apiUrl, const std::string& caFile, std::string* error) {
  auto fail = [error](const std::string& message) {
    if (error) *error = message;
    return false;
  };
  std::optional<std::string> url;
  // Both arguments are checked before either is applied, so a bad CA file cannot leave a new
  // address behind.
  if (!apiUrl.empty() && !(url = NormalizeBaseUrl(apiUrl)))
    return fail("API address \"" + apiUrl + "\" is not an http:// or https:// address");
  std::error_code ec;
  if (!caFile.empty() && !std::filesystem::is_regular_file(caFile, ec))
    return fail("CA file \"" + caFile + "\" does not exist");
  if (url) ApiUrlOverride() = url;
  if (!caFile.empty()) engine::HttpClient::Current().SetExtraCaFile(caFile);
  return true;
}

void GameInfo::ClearOverrides() { ApiUrlOverride().reset(); }

std::optional<std::string> GameInfo::NormalizeBaseUrl(const std::string& url) {
  const bool http = StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
  const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
  const size_t hostStart = url.find("://") + 3;
  if (!http || !clean || hostStart >= url.size() || url[hostStart] == '/') return std::nullopt;
  return url.ends_with('/') ? url : url + "/";
}

}  // namespace Lumetta::SDK
