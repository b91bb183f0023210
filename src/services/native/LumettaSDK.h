#pragma once
// The bridge to the maker's native library, on the desktop: each call is
// answered from settings (country, advertising id, installed apps) or from
// stand-ins (ringer-mode detector, toast, reachability) that tests and the
// developer console drive. Main thread only.
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {
class Console;
}

namespace Lumetta::SDK {

// Desktop answers of the bridge; change them at any time.
struct LumettaSDKSettings {
  // Where the native library declares its classes on the phone.
  std::string androidPackagePath = "com.lumetta.sdk";
  // Country code; empty: the region of the device locale ("en-US" -> "US").
  std::string countryCode;
  // Advertising id; empty means none is available (tracking is limited).
  std::string advertisingId;
  // Package ids that count as installed.
  std::vector<std::string> installedApps;
};

class LumettaSDK {
 public:
  static constexpr const char* VERSION = "0.7.9_sub";
  static constexpr const char* ANDROID_SDK_CLASS = "AndroidSDK";
  static constexpr const char* MUTE_DETECTOR_CLASS = "MuteDetector";
  // Tracking-permission status values (the phone's scale).
  static constexpr int TRACKING_NOT_DETERMINED = 0;
  static constexpr int TRACKING_RESTRICTED = 1;
  static constexpr int TRACKING_DENIED = 2;
  static constexpr int TRACKING_AUTHORIZED = 3;

  static LumettaSDKSettings& Settings();

  static std::string GetCountryCode();
  static std::string GetAdvertisingIdentifier();

  // The ringer-mode detector: made once by Setup; the others do nothing
  // without it, and GetSoundMode is "" then.
  static void SetupSoundModeDetector();
  static void StartListeningSoundModeChange();
  static void StopListeningSoundModeChange();
  static std::string GetSoundMode();
  // Drives the detector (tests, console "sound_mode"); no effect before Setup.
  static void SetSoundMode(const std::string& mode);
  // Each ringer-mode change while listening (the boot component listens).
  static engine::Event<const std::string&>& SoundModeChanged();

  static bool IsAppInstalled(const std::string& bundleID);

  // A short on-screen message: recorded, and announced for the UI to draw.
  static void ShowToast(const std::string& message);
  static const std::vector<std::string>& Toasts();
  static engine::Event<const std::string&>& ToastShown();

  // True unless the device was set unreachable (engine::Device()).
  static bool IsInternetConnected();

  static std::string GetVersion() { return VERSION; }

  // Answers fixed on Android.
  static bool IsAdvertisingTrackingEnabled() { return false; }
  static bool IsOtherAudioSourcesPlaying() { return false; }
  static int GetAuthorizationTrackingStatus() { return TRACKING_AUTHORIZED; }
  static void ShowReview() {}
  static void RequestAuthorizationTracking() {}
  static void SkAdNetworkUpdateConversionValue(int conversionValue) {}
  static void SkAdNetworkRegisterAppForNetworkAttribution() {}

  // Adds "sound_mode [MODE]" (show or set the ringer mode) and
  // "reachability [on|off]" (show or switch the network) to a console.
  static void RegisterConsoleCommands(engine::Console& console);

  // Back to a fresh start: default settings, no detector, no toasts (tests).
  static void Reset();
};

}  // namespace Lumetta::SDK
