#pragma once
// The typed settings store of the game, over the platform's preference
// store. Values: 32-bit float, 32-bit int, string, bool (kept as the int
// 1 for true, 0 for false). One rule on top of the platform store: an
// empty key is refused (reads give the default; writes log
// "LumettaOfflineData - SetX: Key can't null" with tag "[Lumetta]" and
// store nothing). Nothing here throws. Main thread only.
#include <string>

namespace Lumetta {

// Every key the game stores, with its kind and read default.
namespace OfflineKeys {
inline constexpr const char* INSTALL_TIME = "INSTALL_TIME";    // string: decimal ms of the first start
inline constexpr const char* BUILD_NUMBER = "BUILD_NUMBER";    // string, "": build of the last completed boot
inline constexpr const char* CONFIG_URL = "ConfigURL";         // string, "": address of the cached configuration
inline constexpr const char* CFGID = "CFGID";                  // string, "localConfig": last applied configuration
inline constexpr const char* HAS_SHOW_RATE = "hasShowRate";    // bool, false: the rating prompt was shown
inline constexpr const char* AUDIO_SETTING = "AUDIO_SETTING";  // string: JSON of the sound settings
inline constexpr const char* LANGUAGE = "LANGUAGE";            // string: chosen language code
inline constexpr const char* MAX_LTV = "MAX_LTV";              // float, 0: accumulated ad revenue
inline constexpr const char* LMUID = "LMUID";                  // string, "": the device id
inline constexpr const char* NEED_AUTHEN = "need_authen";      // bool, false: the id still needs authenticating
inline constexpr const char* PROMO_SAVE = "promo_save_v2";     // string, "": cross-promotion state
inline constexpr const char* CFGID_DEFAULT = "localConfig";
}  // namespace OfflineKeys

class OfflineData {
 public:
  // Empty keys go to the platform store as they are.
  static bool ContainsKey(const std::string& key);
  static void ClearKey(const std::string& key);

  // The stored value, or `defaultValue` when the key is empty or absent.
  static float GetFloat(const std::string& key, float defaultValue);
  static int GetInt(const std::string& key, int defaultValue);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  // True exactly when the stored integer is 1.
  static bool GetBool(const std::string& key, bool defaultValue);

  static void SetFloat(const std::string& key, float value);
  static void SetInt(const std::string& key, int value);
  static void SetString(const std::string& key, const std::string& value);
  static void SetBool(const std::string& key, bool value);

 private:
  // False (and the error line logged) when `key` is empty.
  static bool CheckWriteKey(const std::string& key, const char* operation);
};

}  // namespace Lumetta
