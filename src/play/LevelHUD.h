#pragma once
// The HUD a mini-game shows over its level, as every game opens and closes
// it: a new level pushes the HUD template on FOREGROUND; a retry of the
// same level keeps the HUD pushed before and hands over the top view of
// FOREGROUND instead. Closing pops it unless the same level follows.
#include <string>

#include "ui/UIManager.h"

namespace LevelHUD {

// Calls `loaded` with the HUD view once it is there (not without a view stack).
void Open(const std::string& path, bool isRefresh, UIManager::ViewCallback loaded);
void Close(bool isRefresh);

}  // namespace LevelHUD
