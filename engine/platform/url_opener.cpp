#include "engine/platform/url_opener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/log.h"

namespace engine {

namespace {

struct UrlOpenerState {
  std::vector<std::string> opened;
  bool handoff = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
};

UrlOpenerState& State() {
  static UrlOpenerState state;
  return state;
}

bool HasAllowedScheme(const std::string& url) {
  const auto colon = url.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme == "http" || scheme == "https" || scheme == "market";
}

// The opener's full path from PATH, found before forking: between fork and
// exec only async-signal-safe calls are allowed (the process may have threads).
std::string FindOpener() {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= folders.size()) {
    const size_t end = std::min(folders.find(':', start), folders.size());
    const std::string candidate = folders.substr(start, end - start) + "/xdg-open";
    if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

// Runs "xdg-open url" without waiting for it: the child forks the opener and
// exits at once, so the grandchild is adopted by init and never left a zombie.
void HandToDesktop(const std::string& url) {
  const std::string opener = FindOpener();
  if (opener.empty()) {
    LogWarning("xdg-open not found; " + url + " was not handed to the desktop");
    return;
  }
  char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
  const pid_t child = fork();
  if (child < 0) {
    LogError("cannot start xdg-open for " + url);
    return;
  }
  if (child == 0) {
    if (fork() == 0) {
      execve(opener.c_str(), argv, environ);
      _exit(127);
    }
    _exit(0);
  }
  waitpid(child, nullptr, 0);
}

}  // namespace

bool OpenURL(const std::string& url) {
  // Control characters never belong in an address handed to another program.
  const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  if (!clean || !HasAllowedScheme(url)) {
    LogWarning("refused to open \"" + url + "\": only http, https and market addresses are opened");
    return false;
  }
  State().opened.push_back(url);
  if (State().handoff) HandToDesktop(url);
  return true;
}

const std::vector<std::string>& OpenedURLs() { return State().opened; }
void ClearOpenedURLs() { State().opened.clear(); }
void SetUrlDesktopHandoff(bool enabled) { State().handoff = enabled; }

}  // namespace engine
