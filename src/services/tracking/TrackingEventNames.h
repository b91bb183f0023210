#pragma once
// Every event the game reports through TrackingManager, with what its value
// and level arguments carry. Events go to the main queue unless marked.
#include <string>

namespace Lumetta::SDK::TrackingEventNames {

// Boot.
inline constexpr const char* OPEN = "open";                    // after the social SDK reports activation
inline constexpr const char* LOADING_START = "loading_start";  // start-up loading begins
inline constexpr const char* FIRST_OPEN = "first_open";        // value: advertising id (or "unk") + "," + device id
inline constexpr const char* LOADING_END = "loading_end";      // value: loading time in seconds
// value: "not_determined", "restricted", "denied" or "authorized"; level: the LMUID
inline constexpr const char* AUTHORIZATION_TRACKING_STATUS = "authorization_tracking_status";
inline constexpr const char* SOUND_MODE = "sound_mode";  // value: the ringer mode; level: the LMUID

// Game view; the name is followed by "_" and the level index (LevelEventName).
inline constexpr const char* LEVEL_ATTEMPTS = "level_attempts";    // value: the level name
inline constexpr const char* COMPLETED_LEVEL = "completed_level";  // value: the level name

// Rating and update screens (no value, no level).
inline constexpr const char* PRESS_RATING = "press_rating";
inline constexpr const char* PRESS_UPDATE_GAME = "press_update_game";

// Ad mediation. Loads and impressions: value the seconds component of the
// load time, level the format's impression counter; the rest carry nothing.
inline constexpr const char* LOADED_BANNER = "loaded_banner";
inline constexpr const char* IMPRESSION_BANNER = "impression_banner";
inline constexpr const char* LOADED_INTERSTITIAL = "loaded_interstitial";
inline constexpr const char* IMPRESSION_INTERSTITIAL = "impression_interstitial";
inline constexpr const char* LOADED_REWARDED_VIDEO = "loaded_rewarded_video";
inline constexpr const char* IMPRESSION_REWARDED_VIDEO = "impression_rewarded_video";
inline constexpr const char* CLICKED_BANNER = "clicked_banner";
inline constexpr const char* CLICKED_INTERSTITIAL = "clicked_interstitial";
inline constexpr const char* CLOSED_INTERSTITIAL = "closed_interstitial";
inline constexpr const char* CLICKED_REWARDED_VIDEO = "clicked_rewarded_video";
inline constexpr const char* CLOSED_REWARDED_VIDEO = "closed_rewarded_video";
inline constexpr const char* VIDEO_REWARD_RECEIVED = "video_reward_received";

// Audio ads (values and levels as the audio-ad client sets them).
inline constexpr const char* SHOWED_ODEEO_ADS = "showed_OdeeoAds";
inline constexpr const char* CLOSED_ODEEO_ADS = "closed_OdeeoAds";
inline constexpr const char* CLICKED_ODEEO_ADS = "clicked_OdeeoAds";
inline constexpr const char* IMPRESSION_ODEEO_ADS = "impression_OdeeoAds";

// Cross-promotion queue; value: the campaign id.
inline constexpr const char* IMPRESSION_CROSS_PROMO = "impression_cross_promo";
inline constexpr const char* CLICKED_CROSS_PROMO = "clicked_cross_promo";

// `name` + "_" + the level index in decimal ("level_attempts_3").
inline std::string LevelEventName(const char* name, int levelIndex) {
  return std::string(name) + "_" + std::to_string(levelIndex);
}

}  // namespace Lumetta::SDK::TrackingEventNames
