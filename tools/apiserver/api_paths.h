#pragma once
// Request paths the server answers, without the leading "/". The game's base URL
// ("apiURL" of its build settings) is the server's root, e.g. "http://127.0.0.1:8080/".

#include <string_view>

namespace apiserver {

// API requests: POST with a JSON body and the "Lumetta-Token" header.
inline constexpr std::string_view kAuthPath = "player/auth/v2";
inline constexpr std::string_view kEventsPath = "tracking/events";  // the build's trackingEventAPI
inline constexpr std::string_view kXPromoEventsPath = "tracking/xpromo";
inline constexpr std::string_view kImpressionPath = "tracking/impression";
inline constexpr std::string_view kConfigPath = "rc/config";  // the build's remoteConfigAPI
inline constexpr std::string_view kBuildPath = "rc/build";
inline constexpr std::string_view kPromoFetchPath = "player/promo/fetch/v2";
inline constexpr std::string_view kPushPath = "player/push/registration";

// Plain downloads: GET without a token.
inline constexpr std::string_view kConfigFilesPath = "config/files/";  // + file name
inline constexpr std::string_view kProxyPath = "game/proxy";           // ?link= + target URL
inline constexpr std::string_view kPicturesPath = "promo/images/";     // + file name
inline constexpr std::string_view kPromoTrackPath = "promo/track/";    // + "impression" or "click"

// Test and operator requests, answered to loopback clients only.
inline constexpr std::string_view kAdminPrefix = "admin/";

}  // namespace apiserver
