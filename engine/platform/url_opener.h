#pragma once
// Opening a URL or a store page. Only http, https and market addresses are
// accepted; every accepted one is recorded (tests read the record), and, when
// handing over to the desktop is on, passed to xdg-open as one argument of a
// forked process: no shell ever sees the text.
#include <string>
#include <vector>

namespace engine {

// True when the address was accepted (scheme http, https or market,
// compared without case). A refused address is logged and recorded nowhere.
bool OpenURL(const std::string& url);

// Every accepted address of the run, oldest first.
const std::vector<std::string>& OpenedURLs();
void ClearOpenedURLs();

// Whether accepted addresses go to xdg-open. Default: on when a display is
// set (DISPLAY or WAYLAND_DISPLAY), off in headless runs.
void SetUrlDesktopHandoff(bool enabled);

}  // namespace engine
