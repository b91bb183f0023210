#pragma once
// Facts about the device the game runs on. On the desktop they are settings
// with desktop defaults that the program or a test may change at any time.
#include <string>

#include "engine/core/event.h"

namespace engine {

struct DeviceFacts {
  std::string model = "Desktop";
  // Operating system name and release, e.g. "Linux 6.1.0" (from uname).
  std::string operatingSystem;
  // Language and region, e.g. "en-US", from LC_ALL / LC_MESSAGES / LANG
  // ("en_US.UTF-8" -> "en-US"); "en-US" when none is set or it is "C"/"POSIX".
  std::string locale;
  // The application's package identifier.
  std::string packageId = "com.lumetta.drawgame";
  // Screen size in pixels (portrait phone by default).
  int screenWidth = 720;
  int screenHeight = 1280;
  bool fullScreen = false;
  // Whether the network is reachable; the game reads this before going
  // online. Tests and the console switch it off.
  bool internetReachable = true;
};

// The current facts (filled with the defaults on first use).
DeviceFacts& Device();

// Asks for a new screen size in pixels; the facts change at once and the
// window (when there is one) follows through ScreenResolutionChanged.
void SetScreenResolution(int width, int height, bool fullScreen);
Event<int, int, bool>& ScreenResolutionChanged();

// "en_US.UTF-8" -> "en-US"; "" , "C" and "POSIX" -> "en-US".
std::string LocaleFromPosix(const std::string& posixLocale);

}  // namespace engine
