#pragma once
// The build's fixed settings record, read by every client of the maker's API
// server. It ships as a JSON settings file in the package
// ("Config/GameInfo.json", members named like the fields, all strings) and is
// referenced from scenes as the asset {"$asset": "Config/GameInfo.json"}.
//
// For local play and tests the base address can be replaced without touching
// the file: ApplyOverrides (the program's --api-url and --api-ca), else the
// environment variable DRAWGAME_API_URL. The token is a setting like the
// others; nothing here ever logs it.
#include <filesystem>
#include <optional>
#include <string>

namespace Lumetta::SDK {

struct GameInfo {
  // Environment variable that replaces the base address when no explicit
  // override was applied.
  static constexpr const char* API_URL_ENVIRONMENT = "DRAWGAME_API_URL";

  std::string apiURL;            // base URL, ending in "/", stored as base64 of its UTF-8 text
  std::string remoteConfigAPI;   // path of the configuration request
  std::string trackingEventAPI;  // path of the event uploads
  std::string AppLovinKey;       // SDK key of the ad mediation service
  std::string lumettaToken;      // sent in the "Lumetta-Token" header
  std::string buildNumber;       // decimal text
  std::string buildVersion;      // version text

  // The decoded base URL; "" (and an error logged) when apiURL is not base64.
  std::string ApiBaseUrl() const;
  // Stores `baseUrl` (ending in "/") as apiURL.
  void SetApiBaseUrl(const std::string& baseUrl);

  // Reads a settings file, then applies the base-address override (see the
  // top). A file that cannot be read, is not a JSON object or holds a member
  // that is not a string is logged naming the file and the member, and gives
  // nothing. Members missing from the file stay "".
  static std::optional<GameInfo> Load(const std::filesystem::path& file);

  // Replaces, for every GameInfo loaded afterwards, the base address with
  // `apiUrl` ("http://" or "https://" address; a missing final "/" is
  // added), and makes the current engine's HTTP client trust the
  // certificates in `caFile` besides the system's (TLS stays verified).
  // An empty argument leaves that setting alone. Call once the engine
  // exists. False, with `error` set and nothing changed, for an address
  // that is not http(s) or a CA file that does not exist.
  static bool ApplyOverrides(const std::string& apiUrl, const std::string& caFile, std::string* error = nullptr);
  // Forgets the base-address override (tests).
  static void ClearOverrides();

  // `url` checked and ended with "/"; nothing when it is not an http(s)
  // address with a host and without blanks or control characters.
  static std::optional<std::string> NormalizeBaseUrl(const std::string& url);
};

}  // namespace Lumetta::SDK
