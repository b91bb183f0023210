/*
 * Keeps one set of device facts for the process, filled from the environment and uname on first
 * use. SetScreenResolution stores the new values before raising the event, so listeners that read
 * Device() already see them.
 */
#include "engine/platform/device.h"

#include <sys/utsname.h>

#include <cstdlib>

namespace engine {

std::string LocaleFromPosix(const std::string& posix) {
  // "de_DE@euro" is cut to "de_DE" and "C.UTF-8" to "C" before the comparison below; without
  // either mark the whole text stays.
  std::string name = posix.substr(0, posix.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return "en-US";
  for (char& c : name)
    if (c == '_') c = '-';
  return name;
}

static std::string EnvironmentLocale() {
  // The first variable that is set and not empty wins, so LC_ALL overrides the others.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return v;
  return "";
}

static std::string OperatingSystem() {
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release;
}

DeviceFacts& Device() {
  static DeviceFacts facts = [] {
    DeviceFacts f;
    f.operatingSystem = OperatingSystem();
    f.locale = LocaleFromPosix(EnvironmentLocale());
    return f;
  }();
  return facts;
}

Event<int, int, bool>& ScreenResolutionChanged() {
  static Event<int, int, bool> event;
  return event;
}

void SetScreenResolution(int width, int height, bool fullScreen) {
  DeviceFacts& d = Device();
  d.screenWidth = width;
  d.screenHeight = height;
  d.fullScreen = fullScreen;
  ScreenResolutionChanged().Invoke(width, height, fullScreen);
}

}  // namespace engine
