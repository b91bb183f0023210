#pragma once
// What the game knows about the device, and its stable identifier, the
// LMUID (a lower-case 8-4-4-4-12 UUID text), registered with the maker's API
// server through "player/auth/v2". A plain singleton made on first use;
// main thread only. While it exists the logger tags every line with the
// LMUID.
//
// The LMUID is read from the settings store ("LMUID"); the first run makes
// it: from the advertising id (name-based, so a reinstall gets the same id)
// or at random when there is none, and marks it for authentication
// ("need_authen", never cleared).
#include <functional>
#include <optional>
#include <string>

#include "appcore/Singleton.h"
#include "engine/core/task.h"
#include "engine/net/http_types.h"
#include "services/build_settings/GameInfo.h"

namespace Lumetta::SDK {

class DeviceInfo : public Utilities::Singleton<DeviceInfo> {
 public:
  static constexpr const char* TAG = "[DeviceInfo]";
  static constexpr const char* AUTHEN_V2 = "player/auth/v2";
  static constexpr const char* PLATFORM = "Android";

  ~DeviceInfo();

  // Fills the device fields and the LMUID once, then runs `callback` (if
  // given) before returning. Later calls return at once and run nothing.
  void Init(const std::function<void()>& callback = {});

  // Creates and stores the LMUID unless one is held: NameBasedUuid(fromID),
  // or a random UUID when `fromID` is empty; marks it for authentication
  // and the first-open event as due.
  void GenerateLMUID(const std::string& fromID);
  // The name-based UUID of `uid` (see services/identity/Uuid.h).
  static std::string GenerateUID(const std::string& uid);

  // Step-wise task (start it on a component): posts the registration of
  // the device. An unforced call while one is in flight ends at once. Only
  // a forced call adopts the id the server answers (when it is a UUID).
  // Failures are logged; no retry.
  engine::Task RequestingLMUID(GameInfo gameInfo, bool force);

  const std::string& Platform() const { return platform; }
  const std::string& AdvertisingID() const { return advertisingID; }
  const std::string& DeveloperDeviceID() const { return developerDeviceID; }
  int32_t LimitedAdTrackingInteger() const { return limitedAdTrackingInteger; }
  // The stored country, or (when it is empty) the native bridge's answer,
  // upper-cased and stored; "" when the bridge fails.
  const std::string& Country();
  const std::string& DeviceModel() const { return deviceModel; }
  const std::string& OsVersion() const { return osVersion; }
  // "" until Init has run.
  const std::string& LMUID() const { return lmUID; }
  bool ShouldTrackFirstOpen() const { return shouldTrackFirstOpen; }
  bool ShouldReAuthen() const { return shouldAuthen; }
  bool IsInitialized() const { return isInitialized; }
  bool IsRequestingLMUID() const { return isRequestingLMUID; }

  // The LMUID carried by a forced registration answer: the text without
  // braces and double quotes, split at colons, piece 5 when piece 4 reads
  // "lmuid" in any case; nothing when the answer does not fit that rule or
  // the id is not a UUID text.
  static std::optional<std::string> ParseAuthenResponse(const std::string& response);

 private:
  friend class Utilities::Singleton<DeviceInfo>;
  DeviceInfo();

  // The native bridge's country, upper-cased; "" (logged with `errorTag`)
  // when it fails.
  static std::string AskCountry(const char* errorTag);
  void HandleAuthenAnswer(const engine::HttpResponse& response, bool force);

  std::string platform;
  std::string advertisingID;
  std::string developerDeviceID;
  int32_t limitedAdTrackingInteger = 0;
  std::string country;
  std::string deviceModel;
  std::string osVersion;
  std::string lmUID;
  bool isInitialized = false;
  bool shouldAuthen = false;
  bool shouldTrackFirstOpen = false;
  bool isRequestingLMUID = false;
};

}  // namespace Lumetta::SDK
