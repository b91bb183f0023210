/*
 * Pushes, reuses or pops a HUD view through the UIManager. On a retry, Close(true) leaves the view
 * in place for Open(true) to find on top.
 */
#include "play/LevelHUD.h"

namespace LevelHUD {

void Open(const std::string& path, bool isRefresh, UIManager::ViewCallback loaded) {
  UIManager* views = UIManager::Instance();
  if (!views) return;
  if (isRefresh) views->GetTopView(UILayer::FOREGROUND, std::move(loaded));
  else views->PushView(path, UILayer::FOREGROUND, std::move(loaded));
}

void Close(bool isRefresh) {
  if (isRefresh) return;
  if (UIManager* views = UIManager::Instance()) views->PopView(UILayer::FOREGROUND, nullptr);
}

}  // namespace LevelHUD
